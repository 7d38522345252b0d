#include <gtest/gtest.h>
#include <cmath>
#include <set>
#include "actors/rata.h"
#include "fixtures.h"

namespace {

class RataTest : public ::testing::Test {
protected:
    void SetUp() override {
        ratas.clear();
        modo_extremo = 0;
    }
    void TearDown() override {
        ratas.clear();
        modo_extremo = 0;
    }
    // A rat in `ratas` at (x, y), so that the others see it.
    Rata& rata_en(double x, double y, int nivel = 1) {
        ratas.emplace_back(nivel, std::vector<Celda>{{1, 1}});
        ratas.back().x = x;
        ratas.back().y = y;
        return ratas.back();
    }
};

TEST_F(RataTest, SpeedFollowsLevelAndExtremeModeCappedBeforeTheFactor) {
    struct Caso {
        int nivel, extremo;
        double vel;
    };
    const Caso casos[] = {
        {1, 0, 1.0},    {7, 0, 1.0},     {7, 3, 2.5},    {8, 0, 1.16},   {15, 1, 1.74},
        {40, 2, 3.6},   {47, 3, 4.5},    {80, 1, 3.9},   {87, 2, 5.2},   {544, 0, 11.88},
        {551, 1, 17.82}, {544, 2, 23.76}, {551, 3, 29.7}, {552, 0, 12.0}, {552, 1, 18.0},
        {600, 2, 24.0}, {552, 3, 30.0},  {5000, 3, 30.0},
    };
    for (const Caso& k : casos) {
        modo_extremo = k.extremo;
        Rata r(k.nivel, {{2, 3}});
        EXPECT_NEAR(r.vel, k.vel, 1e-9) << "level " << k.nivel << " mode " << k.extremo;
    }
}

TEST_F(RataTest, MadeOnTheCentreOfItsCellAtRest) {
    modo_extremo = 2;
    Rata r(1, {{2, 3}});
    modo_extremo = 0;  // read once, when the rat is made
    EXPECT_EQ(r.f, 2);
    EXPECT_EQ(r.c, 3);
    EXPECT_EQ(r.x, 3 * 28 + 14);
    EXPECT_EQ(r.y, 2 * 28 + 14);
    EXPECT_EQ(r.vel, 2.0);
    EXPECT_EQ(r.frame, 0);
    EXPECT_EQ(r.direccion, "der");
    EXPECT_FALSE(r.se_mueve);
    EXPECT_FALSE(r.alerta);
}

TEST_F(RataTest, StartCellIsDrawnFromTheGivenCells) {
    const std::vector<Celda> celdas{{1, 1}, {1, 2}, {3, 4}};
    std::set<Celda> vistas;
    for (int i = 0; i < 200; ++i) {
        Rata r(1, celdas);
        vistas.insert(Celda{r.f, r.c});
    }
    EXPECT_EQ(vistas, std::set<Celda>(celdas.begin(), celdas.end()));
}

TEST_F(RataTest, WithoutAStartCellItIsParkedOffTheMaze) {
    poner_mapa(SALA);
    testing::internal::CaptureStderr();
    ratas.emplace_back(3, std::vector<Celda>{});
    EXPECT_NE(testing::internal::GetCapturedStderr().find("rat"), std::string::npos);
    Rata& r = ratas.back();
    EXPECT_EQ(r.x, -9999);
    EXPECT_EQ(r.y, -9999);
    r.update(42, 42);
    EXPECT_EQ(r.x, -9999);
}

// One step in the open room from its centre, with the target in various places.
TEST_F(RataTest, SeekAndFacingInTheOpen) {
    poner_mapa(SALA);
    struct Caso {
        const char* nombre;
        double dtx, dty;  // target relative to the rat
        double dx, dy;    // expected step
        const char* dir;
        bool alerta;
    };
    const double d = std::sqrt(0.5);
    const Caso casos[] = {
        {"target on the rat", 0, 0, 1, 0, "der", true},
        {"straight up", 0, -50, 0, -1, "der", true},
        {"straight down", 0, 50, 0, 1, "der", true},
        {"left", -60, 0, -1, 0, "izq", true},
        {"up-left diagonal", -40, -40, -d, -d, "izq", true},
        {"far right", 200, 0, 1, 0, "der", false},
    };
    for (const Caso& k : casos) {
        ratas.clear();
        Rata& r = rata_en(centro(6), centro(6));
        r.update(r.x + k.dtx, r.y + k.dty);
        EXPECT_NEAR(r.x - centro(6), k.dx, 1e-9) << k.nombre;
        EXPECT_NEAR(r.y - centro(6), k.dy, 1e-9) << k.nombre;
        EXPECT_EQ(r.direccion, k.dir) << k.nombre;
        EXPECT_EQ(r.alerta, k.alerta) << k.nombre;
        EXPECT_TRUE(r.se_mueve) << k.nombre;
        EXPECT_EQ(r.frame, 1) << k.nombre;
    }
}

TEST_F(RataTest, AlertIsMeasuredAfterTheStepAndIsStrict) {
    poner_mapa(SALA);
    Rata& r = rata_en(centro(2), centro(5));
    r.update(centro(2) + 121, centro(5));  // 120 away once it has stepped 1 to the right
    EXPECT_EQ(r.x, centro(2) + 1);
    EXPECT_FALSE(r.alerta);
    r.update(r.x + 119.5, r.y);
    EXPECT_TRUE(r.alerta);
}

TEST_F(RataTest, FrameRunsThroughTwentyValues) {
    poner_mapa(SALA);
    Rata& r = rata_en(centro(6), centro(6));
    for (int i = 1; i <= 41; ++i) {
        r.update(r.x, r.y);
        EXPECT_EQ(r.frame, i % 20);
    }
}

// Rat A at (154, 60) heads right; rat B right above it at a chosen distance.
TEST_F(RataTest, SeparationPushesOnlyInsideItsRadius) {
    poner_mapa(SALA);
    const double ax = centro(5), ay = 60.0;
    struct Caso {
        double by;
        bool empuja;
    };
    for (const Caso& k : {Caso{42.4, false}, Caso{42.5, true}, Caso{50.0, true}, Caso{30.0, false}}) {
        ratas.clear();
        ratas.reserve(2);
        Rata& a = rata_en(ax, ay);
        rata_en(ax, k.by);
        if (k.by == 42.4) {
            ASSERT_EQ(a.y - ratas[1].y, RADIO_RATA * 2.2);
        }
        a.update(ax + 300, ay);
        if (k.empuja) {
            // seek (1, 0) plus 0.9 times a push of length close to 1 straight down
            const double push = (ay - k.by) / (ay - k.by + 0.01);
            const double n = std::sqrt(1 + 0.81 * push * push);
            EXPECT_NEAR(a.x - ax, 1 / n, 1e-9) << k.by;
            EXPECT_NEAR(a.y - ay, 0.9 * push / n, 1e-9) << k.by;
            EXPECT_GT(push, 0.999);
        } else {
            EXPECT_EQ(a.x, ax + 1) << k.by;
            EXPECT_EQ(a.y, ay) << k.by;
        }
    }
}

TEST_F(RataTest, TwoRatsOnOnePointPartInListOrder) {
    poner_mapa(SALA);
    ratas.reserve(2);
    Rata& a = rata_en(centro(5), centro(5));
    Rata& b = rata_en(centro(5), centro(5));
    a.update(centro(5), centro(1));  // straight up; b on the same point adds nothing
    EXPECT_EQ(a.y, centro(5) - 1);
    EXPECT_NEAR(a.x, centro(5), 1e-9);
    b.update(centro(10), centro(5));  // to the right, but a, now one pixel above, pushes it down
    const double push = 1 / 1.01;
    const double n = std::sqrt(1 + 0.81 * push * push);
    EXPECT_NEAR(b.x - centro(5), 1 / n, 1e-9);
    EXPECT_NEAR(b.y - centro(5), 0.9 * push / n, 1e-9);
}

TEST_F(RataTest, BlockedLookAheadTurnsAboutFortyTwoDegreesClockwise) {
    // The wall of column 7 lies 22 px ahead of the rat (look-ahead 14 plus the probe 8) but the
    // side tests (reaching 16 px) stay clear of it.
    poner_mapa({"############", "#..........#", "#..........#", "#..........#", "#......#...#",
                "#..........#", "#..........#", "#..........#", "############"});
    const double x0 = 7 * 28 - 20, y0 = centro(4);
    Rata& r = rata_en(x0, y0);
    r.update(x0 + 200, y0);
    const double ang = std::atan2(r.y - y0, r.x - x0) * 180 / std::acos(-1.0);
    EXPECT_NEAR(ang, 41.99, 0.01);  // downward on the screen is clockwise
    EXPECT_NEAR(std::hypot(r.x - x0, r.y - y0), 1.0, 1e-9);
}

TEST_F(RataTest, WallPushesAcrossAOneCellCorridorCancel) {
    poner_mapa(PASILLOS);
    Rata& r = rata_en(centro(3), centro(1));
    r.update(centro(8), centro(1));
    EXPECT_EQ(r.x, centro(3) + 1);
    EXPECT_EQ(r.y, centro(1));
}

TEST_F(RataTest, WallTestOnANewRatsCellReportsNoWall) {
    poner_mapa(PASILLOS);
    Rata r(1, {{3, 5}});  // the closed cell: its probes stay inside it
    EXPECT_FALSE(colisiona_con_muro(r.x, r.y, RADIO_RATA));
}

TEST_F(RataTest, SlidesHorizontallyFirstWhenTheFullStepIsBlocked) {
    poner_mapa(PASILLOS);
    // At the right end of the row-1 corridor, the target below-right: the diagonal step and
    // the vertical one are blocked, the horizontal one is free.
    Rata& r = rata_en(centro(6), centro(1));
    r.vel = 10;
    r.update(r.x + 40, r.y + 40);
    EXPECT_GT(r.x, centro(6));
    EXPECT_EQ(r.y, centro(1));
    EXPECT_TRUE(r.se_mueve);
}

// A pillar at (5, 5) blocks the diagonal step but neither slide: the horizontal one is taken.
TEST_F(RataTest, WhenBothSlidesAreFreeTheHorizontalOneIsTaken) {
    std::vector<std::string> sala = SALA;
    sala[5][5] = '#';
    poner_mapa(sala);
    Rata& r = rata_en(130, 130);
    r.vel = 20;
    r.update(230, 230);
    EXPECT_NEAR(r.x, 130 + 20 * std::sqrt(0.5), 1e-9);
    EXPECT_EQ(r.y, 130);
}

// A wall beside the rat on one side only pushes it away by 0.5 x 0.4 across its heading.
TEST_F(RataTest, AWallOnOneSidePushesAway) {
    poner_mapa(SALA);
    struct Caso {
        const char* nombre;
        double x, y;      // next to one wall of the room
        double sx, sy;    // heading along that wall
        double px, py;    // sign of the push
    };
    const Caso casos[] = {
        {"left wall", centro(1), centro(6), 0, -1, 1, 0},
        {"right wall", centro(10), centro(6), 0, -1, -1, 0},
        {"top wall", centro(6), centro(1), 1, 0, 0, 1},
        {"bottom wall", centro(6), centro(10), 1, 0, 0, -1},
    };
    const double n = std::sqrt(1 + 0.2 * 0.2);
    for (const Caso& k : casos) {
        ratas.clear();
        Rata& r = rata_en(k.x, k.y);
        r.update(k.x + 100 * k.sx, k.y + 100 * k.sy);
        EXPECT_NEAR(r.x - k.x, (k.sx + 0.2 * k.px) / n, 1e-9) << k.nombre;
        EXPECT_NEAR(r.y - k.y, (k.sy + 0.2 * k.py) / n, 1e-9) << k.nombre;
    }
}

TEST_F(RataTest, AFullyBlockedRatStaysButStillAnimates) {
    poner_mapa(PASILLOS);
    modo_extremo = 3;
    Rata& r = rata_en(centro(5), centro(3), 552);  // the closed cell, and 30 px steps
    ASSERT_EQ(r.vel, 30.0);
    r.update(r.x - 50, r.y);
    EXPECT_EQ(r.x, centro(5));
    EXPECT_EQ(r.y, centro(3));
    EXPECT_FALSE(r.se_mueve);
    EXPECT_EQ(r.frame, 1);
    EXPECT_EQ(r.direccion, "izq");
    EXPECT_TRUE(r.alerta);
}

TEST_F(RataTest, AParkedRatNeverMoves) {
    poner_mapa(SALA);
    Rata& r = rata_en(-9999, -9999);
    r.update(42, 42);
    EXPECT_EQ(r.x, -9999);
    EXPECT_EQ(r.y, -9999);
    EXPECT_FALSE(r.se_mueve);
    EXPECT_FALSE(r.alerta);
}

}  // namespace
