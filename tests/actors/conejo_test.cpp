/*
 * Drives single rabbits through update on a small corridor map and checks their state after a
 * known number of frames. The sowing tests mostly start from sembrador and watch idx, bounce and
 * cagadas; the hunting tests set modo to "berserker" by hand, place rats with rata_en and look at
 * which rats are left and which texts appeared. Map, drops, rats, texts and dt are globals shared
 * with the code under test, so the fixture resets the lists and dt around each test, and a hunt
 * that needs movement sets dt before calling update.
 */
#include <gtest/gtest.h>
#include "actors/conejo.h"
#include "actors/mensaje_flotante.h"
#include "fixtures.h"
#include "modelo/estado.h"
#include "sound/silbido.h"

namespace {

class ConejoTest : public ::testing::Test {
protected:
    void SetUp() override {
        poner_mapa(PASILLOS);
        cagadas.clear();
        ratas.clear();
        MENSAJES.clear();
        // With no frame time a hunting rabbit stays put, so distances can be checked from where it
        // was placed.
        dt = 0;
    }
    void TearDown() override {
        cagadas.clear();
        ratas.clear();
        MENSAJES.clear();
        dt = 0;
    }
    // A rabbit placed on a cell with a stretch to sow, as the start of sowing does.
    static Conejo sembrador(Celda inicio, Camino tramo) {
        Conejo k(Camino{}, 1);
        k.f = inicio.f;
        k.c = inicio.c;
        k.x = centro(inicio.c);
        k.y = centro(inicio.f);
        k.camino = std::move(tramo);
        return k;
    }
    static void rata_en(double x, double y) {
        // The rat is built with a one-cell path, but its position is then overwritten, so it can
        // stand anywhere, even off the 10 x 6 map.
        ratas.emplace_back(1, std::vector<Celda>{{1, 1}});
        ratas.back().x = x;
        ratas.back().y = y;
    }
};

TEST_F(ConejoTest, MadeSowingWithItsStartingValues) {
    camino_total = {{1, 1}, {1, 2}};
    // The list passed in, {9, 9}, shows up in neither camino_completo, which equals the global
    // camino_total, nor camino, which starts empty.
    Conejo k({{9, 9}}, 7);
    EXPECT_EQ(k.camino_completo, camino_total);
    EXPECT_TRUE(k.camino.empty());
    EXPECT_EQ(k.idx, 0);
    EXPECT_TRUE(k.ruta_actual.empty());
    EXPECT_EQ(k.x, 0);
    EXPECT_EQ(k.y, 0);
    EXPECT_EQ(k.escala, 0.75);
    EXPECT_EQ(k.vel, 4);
    EXPECT_EQ(k.frame, 0);
    EXPECT_EQ(k.bounce, 0);
    EXPECT_EQ(k.direccion, "der");
    EXPECT_EQ(k.modo, "siembra");
    EXPECT_EQ(k.anim_frame, 0);
    // TearDown does not touch this global, so it is emptied here.
    camino_total.clear();
}

TEST_F(ConejoTest, EightFramesPerCellAndOneDropAtTheWaypoint) {
    Conejo k = sembrador({1, 1}, {{1, 3}});
    // Cells are 28 pixels apart, so at 4 a frame seven updates cover the distance and the eighth
    // only registers the arrival; c changes then, not on the way.
    const double offsets[] = {24, 20, 16, 12, 8, 4, 0};  // left to go after each moving frame
    for (int i = 0; i < 7; ++i) {
        k.update(MAPA, ratas);
        EXPECT_EQ(centro(2) - k.x, offsets[i]) << "frame " << i + 1;
        EXPECT_EQ(k.c, 1);
    }
    k.update(MAPA, ratas);  // arrival on (1, 2): passed, not sown
    EXPECT_EQ(k.c, 2);
    EXPECT_TRUE(cagadas.empty());
    for (int i = 0; i < 7; ++i) k.update(MAPA, ratas);
    EXPECT_TRUE(cagadas.empty());
    EXPECT_EQ(k.idx, 0);
    k.update(MAPA, ratas);  // the 16th frame
    EXPECT_EQ(cagadas, (std::set<Celda>{{1, 3}}));
    EXPECT_EQ(k.idx, 1);
    EXPECT_EQ(k.bounce, 6);
    EXPECT_EQ(k.x, centro(3));
    EXPECT_EQ(k.frame, 16);
}

TEST_F(ConejoTest, BounceCountsDownWhileWalkingAndHoldsOnArrivals) {
    Conejo k = sembrador({1, 1}, {{1, 2}, {1, 3}, {1, 4}});
    std::vector<int> visto;
    for (int i = 0; i < 24; ++i) {
        k.update(MAPA, ratas);
        visto.push_back(k.bounce);
    }
    // A drop sets 6; the next seven walking frames count it down to 0 and hold it there until the
    // arrival frame sets it again.
    const std::vector<int> esperado{0, 0, 0, 0, 0, 0, 0, 6,   // first leg, drop on arrival
                                    5, 4, 3, 2, 1, 0, 0, 6,   // second leg
                                    5, 4, 3, 2, 1, 0, 0, 6};
    EXPECT_EQ(visto, esperado);
    k.update(MAPA, ratas);  // nothing left: only the frame counter moves
    EXPECT_EQ(k.bounce, 6);
    // 25 updates have run, while the test above still reads 16 after 16: the counter wraps at 20,
    // and 25 - 20 = 5.
    EXPECT_EQ(k.frame, 5);
}

TEST_F(ConejoTest, FacingFollowsHorizontalLegsOnly) {
    // A new rabbit faces "der", so "izq" proves that the first leg turned it.
    Conejo k = sembrador({1, 3}, {{1, 2}, {2, 1}});
    for (int i = 0; i < 8; ++i) k.update(MAPA, ratas);
    EXPECT_EQ(k.direccion, "izq");
    for (int i = 0; i < 8; ++i) k.update(MAPA, ratas);  // to (1, 1), still left
    for (int i = 0; i < 8; ++i) k.update(MAPA, ratas);  // down to (2, 1)
    EXPECT_EQ(k.direccion, "izq");
    EXPECT_EQ(cagadas, (std::set<Celda>{{1, 2}, {2, 1}}));
}

TEST_F(ConejoTest, UnreachableWaypointIsSkippedWithoutDroppingOrMoving) {
    // Giving up on a waypoint uses up the whole update: idx moves on, and the walk to (1, 2) takes
    // the next eight.
    Conejo k = sembrador({1, 1}, {{3, 5}, {1, 2}});  // (3, 5) is a closed cell
    k.update(MAPA, ratas);
    EXPECT_EQ(k.idx, 1);
    EXPECT_TRUE(cagadas.empty());
    EXPECT_EQ(k.x, centro(1));
    EXPECT_EQ(k.y, centro(1));
    EXPECT_EQ(k.bounce, 0);
    for (int i = 0; i < 8; ++i) k.update(MAPA, ratas);
    EXPECT_EQ(k.idx, 2);
    EXPECT_EQ(cagadas, (std::set<Celda>{{1, 2}}));
}

TEST_F(ConejoTest, WaypointUnderTheRabbitIsSownAtOnce) {
    Conejo k = sembrador({1, 1}, {{1, 1}, {1, 2}});
    k.update(MAPA, ratas);
    EXPECT_EQ(cagadas, (std::set<Celda>{{1, 1}}));
    EXPECT_EQ(k.idx, 1);
    EXPECT_EQ(k.bounce, 6);
    EXPECT_EQ(k.x, centro(1));
    for (int i = 0; i < 8; ++i) k.update(MAPA, ratas);
    EXPECT_EQ(k.idx, 2);
}

TEST_F(ConejoTest, EmptyStretchOnlyAdvancesTheFrame) {
    Conejo k = sembrador({1, 1}, {});
    k.update(MAPA, ratas);
    EXPECT_EQ(k.frame, 1);
    EXPECT_EQ(k.idx, 0);
    EXPECT_EQ(k.x, centro(1));
}

TEST_F(ConejoTest, RabbitNeverPlacedSkipsItsWaypoints) {
    Conejo k(Camino{}, 1);
    k.camino = {{1, 2}};
    k.update(MAPA, ratas);
    // Same outcome as for an unreachable waypoint: f and c were not set here, as sembrador does,
    // and the waypoint is passed without a drop.
    EXPECT_EQ(k.idx, 1);
    EXPECT_TRUE(cagadas.empty());
}

TEST_F(ConejoTest, HuntWithoutRatsEndsAtOnceWithoutMoving) {
    Conejo k(Camino{}, 1);
    k.modo = "berserker";
    k.x = -200;
    // One step at this speed would be 600 * 0.016 = 9.6 pixels; x staying at -200 shows that the
    // empty hunt ends before any movement.
    k.vx = 600;
    k.berserker_timer = 3;
    dt = 0.016;
    silbido_activo = true;
    k.update(MAPA, ratas);
    EXPECT_FALSE(silbido_activo);
    EXPECT_EQ(k.modo, "siembra");
    EXPECT_EQ(k.berserker_timer, 0.0);
    EXPECT_EQ(k.x, -200);
}

TEST_F(ConejoTest, KillsAreStrictlyInsideThirtyPixels) {
    Conejo k(Camino{}, 1);
    k.modo = "berserker";
    k.x = 100;
    k.y = 100;
    rata_en(100, 130);       // exactly 30 away: survives
    rata_en(129.9, 100);     // 29.9: dies
    rata_en(300, 300);
    k.update(MAPA, ratas);
    ASSERT_EQ(ratas.size(), 2u);
    // Survivors keep their order when the middle rat is removed.
    EXPECT_EQ(ratas[0].y, 130);
    EXPECT_EQ(ratas[1].x, 300);
    ASSERT_EQ(MENSAJES.size(), 1u);
    EXPECT_EQ(MENSAJES[0].texto, "¡PUM!");
    // The text takes the rat's position cut to whole pixels, 129.9 to 129.
    EXPECT_EQ(MENSAJES[0].x, 129);
    EXPECT_EQ(MENSAJES[0].y, 100);
    EXPECT_EQ(MENSAJES[0].color, Color(255, 80, 80));
    EXPECT_EQ(MENSAJES[0].modo, "mundo");
}

TEST_F(ConejoTest, SeveralKillsInOneFrameEachGetTheirText) {
    Conejo k(Camino{}, 1);
    k.modo = "berserker";
    k.x = 100;
    k.y = 50;
    rata_en(100.9, 57.6);
    rata_en(90, 50);
    k.update(MAPA, ratas);
    EXPECT_TRUE(ratas.empty());
    ASSERT_EQ(MENSAJES.size(), 2u);
    EXPECT_EQ(MENSAJES[0].x, 100);
    EXPECT_EQ(MENSAJES[0].y, 57);
    EXPECT_EQ(MENSAJES[1].x, 90);
    EXPECT_EQ(k.modo, "berserker");  // the end is found on the next update
    k.update(MAPA, ratas);
    EXPECT_EQ(k.modo, "siembra");
}

TEST_F(ConejoTest, FliesAtTheNearestRatByTheFrameTime) {
    struct Caso {
        const char* nombre;
        std::vector<std::pair<double, double>> ratas;
        double dt;
        double x, y;  // rabbit after the update, from (0, 0)
        const char* dir;
    };
    // Flight is 600 pixels a second: 0.5 s gives 300, and the diagonal splits 60 pixels as 3 to 4,
    // giving 36 and 48.
    const Caso casos[] = {
        {"nearest of two", {{-1000, 0}, {0, 500}}, 0.5, 0, 300, "der"},
        {"equal distances: the first", {{-400, 0}, {400, 0}}, 0.5, -300, 0, "izq"},
        {"long frame flies past", {{100, 0}}, 0.5, 300, 0, "der"},
        {"diagonal", {{300, 400}}, 0.1, 36, 48, "der"},
    };
    for (const Caso& k : casos) {
        ratas.clear();
        for (auto [x, y] : k.ratas) rata_en(x, y);
        Conejo c(Camino{}, 1);
        c.modo = "berserker";
        dt = k.dt;
        c.update(MAPA, ratas);
        EXPECT_NEAR(c.x, k.x, 1e-9) << k.nombre;
        EXPECT_NEAR(c.y, k.y, 1e-9) << k.nombre;
        EXPECT_EQ(c.direccion, k.dir) << k.nombre;
    }
}

// The kill test measures from where the frame's flight has taken the rabbit, from (0, 0).
TEST_F(ConejoTest, KillsAreJudgedAfterTheMove) {
    struct Caso {
        const char* nombre;
        double rx, dt;
        bool muere;
    };
    // In the first case the rabbit ends at 300, 280 past the rat; in the second it ends at 96, 4
    // short of it.
    const Caso casos[] = {
        {"near before, far after a long frame", 20, 0.5, false},
        {"far before, near after", 100, 0.16, true},
        {"no time, 29.9 away", 29.9, 0, true},
        {"no time, 30 away", 30, 0, false},
    };
    for (const Caso& k : casos) {
        ratas.clear();
        MENSAJES.clear();
        rata_en(k.rx, 0);
        Conejo c(Camino{}, 1);
        c.modo = "berserker";
        dt = k.dt;
        c.update(MAPA, ratas);
        EXPECT_EQ(ratas.empty(), k.muere) << k.nombre;
        EXPECT_EQ(MENSAJES.size(), k.muere ? 1u : 0u) << k.nombre;
    }
}

TEST_F(ConejoTest, WithinOnePixelTheSpeedIsKept) {
    Conejo k(Camino{}, 1);
    k.modo = "berserker";
    k.x = 500;
    k.y = 500;
    k.vx = -600;
    k.vy = 0;
    // Aiming here would turn the rabbit right; keeping vx moves it 6 pixels left, still only about
    // 6.5 from this rat.
    rata_en(500.5, 500.5);  // 0.71 away: no new aim
    rata_en(5000, 500);
    dt = 0.01;
    k.update(MAPA, ratas);
    EXPECT_EQ(k.vx, -600);
    EXPECT_EQ(k.vy, 0);
    EXPECT_EQ(k.x, 494);
    EXPECT_EQ(k.direccion, "izq");
    EXPECT_EQ(ratas.size(), 1u);  // the near one dies at the new place
}

TEST_F(ConejoTest, OtherModesDoNothing) {
    Conejo k(Camino{}, 1);
    k.modo = "otro";
    k.camino = {{1, 2}};
    k.update(MAPA, ratas);
    // Even the frame counter, which an empty sowing stretch still advances, stays at 0.
    EXPECT_EQ(k.frame, 0);
    EXPECT_EQ(k.idx, 0);
}

}  // namespace
