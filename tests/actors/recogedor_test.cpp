/*
 * Checks how the collector steps, faces, opens its mouth and counts down, with exact numbers for
 * single frames. Most tests load a map, place a `Recogedor` by writing its fields, call `update`
 * with a made-up keyboard and sometimes a stick, and read the fields back. The map has to be there
 * before `update`, which tests the step against its walls. `update` also consults the global
 * `conejo` for the whistling, so the fixture empties it around each test.
 */
#include <gtest/gtest.h>
#include <set>
#include "actors/conejo.h"
#include "actors/recogedor.h"
#include "fixtures.h"
#include "platform/events.h"

namespace {

// The returned function keeps its own copy of the set, so it outlives the caller's list.
EstadoTeclado teclas(std::set<int32_t> held) {
    return [held](int32_t k) { return held.count(k) > 0; };
}
const EstadoTeclado kNada = teclas({});

class RecogedorTest : public ::testing::Test {
protected:
    void SetUp() override { conejo.reset(); }
    void TearDown() override { conejo.reset(); }
};

// Cells are 28 px wide, so the centre of cell (1, 1) is 28 + 14 = 42.
TEST_F(RecogedorTest, MadeOnCellOneOneWithItsStartingValues) {
    Recogedor r;
    EXPECT_EQ(r.x, 42.0);
    EXPECT_EQ(r.y, 42.0);
    EXPECT_EQ(r.invulnerable, 60);
    EXPECT_EQ(r.vidas, 3);
    EXPECT_EQ(r.score, 0);
    EXPECT_FALSE(r.boca_abierta);
    EXPECT_EQ(r.direccion, "der");
    EXPECT_EQ(r.boca_anim, 0);
    EXPECT_EQ(r.siguiente_vida, 20000);
    EXPECT_FALSE(r.silbando);
    EXPECT_FALSE(r.mirando_lado);
}

// A lost life also leads to a reset in mid-game, so score, lives and the next extra-life mark must
// survive it.
TEST_F(RecogedorTest, ResetKeepsScoreLivesAndFacing) {
    Recogedor r;
    r.x = 300;
    r.y = 200;
    r.invulnerable = 0;
    r.score = 1230;
    r.vidas = 1;
    r.direccion = "izq";
    r.siguiente_vida = 50000;
    r.reset();
    EXPECT_EQ(r.x, 42.0);
    EXPECT_EQ(r.y, 42.0);
    EXPECT_EQ(r.invulnerable, 60);
    EXPECT_EQ(r.score, 1230);
    EXPECT_EQ(r.vidas, 1);
    EXPECT_EQ(r.direccion, "izq");
    EXPECT_EQ(r.siguiente_vida, 50000);
}

// One update from the middle of the open room, facing `antes`.
TEST_F(RecogedorTest, InputTable) {
    poner_mapa(SALA);
    struct Caso {
        const char* nombre;
        std::set<int32_t> held;
        double jx, jy;
        const char* antes;
        double dx, dy;
        const char* despues;
    };
    // A key moves 5 px, and a stick beyond 0.2 replaces the key on its own axis with a share of
    // that: 0.3 gives 1.5 px. The facing changes only with a horizontal step.
    const Caso casos[] = {
        {"nothing", {}, 0, 0, "izq", 0, 0, "izq"},
        {"left", {KEY_LEFT}, 0, 0, "der", -5, 0, "izq"},
        {"right", {KEY_RIGHT}, 0, 0, "izq", 5, 0, "der"},
        {"left and right: right wins", {KEY_LEFT, KEY_RIGHT}, 0, 0, "izq", 5, 0, "der"},
        {"up keeps the facing", {KEY_UP}, 0, 0, "izq", 0, -5, "izq"},
        {"down", {KEY_DOWN}, 0, 0, "der", 0, 5, "der"},
        {"up and down: down wins", {KEY_UP, KEY_DOWN}, 0, 0, "der", 0, 5, "der"},
        {"diagonal is not normalised", {KEY_LEFT, KEY_DOWN}, 0, 0, "der", -5, 5, "izq"},
        {"stick 0.2 is dead", {}, 0.2, -0.2, "izq", 0, 0, "izq"},
        {"stick -0.2 is dead, keys stay", {KEY_RIGHT}, -0.2, 0, "izq", 5, 0, "der"},
        {"stick 0.5", {}, 0.5, 0.5, "izq", 2.5, 2.5, "der"},
        {"stick overrides the key on its axis", {KEY_RIGHT}, -0.5, 0, "der", -2.5, 0, "izq"},
        {"stick on y only", {KEY_LEFT, KEY_UP}, 0, 0.3, "der", -5, 1.5, "izq"},
        {"full stick", {}, -1, -1, "der", -5, -5, "izq"},
    };
    for (const Caso& k : casos) {
        Recogedor r;
        r.x = centro(6);
        r.y = centro(6);
        r.direccion = k.antes;
        r.update(teclas(k.held), k.jx, k.jy);
        EXPECT_NEAR(r.x - centro(6), k.dx, 1e-12) << k.nombre;
        EXPECT_NEAR(r.y - centro(6), k.dy, 1e-12) << k.nombre;
        EXPECT_EQ(r.direccion, k.despues) << k.nombre;
        EXPECT_EQ(r.boca_abierta, k.dx != 0 || k.dy != 0) << k.nombre;
        EXPECT_EQ(r.boca_anim, 0.5) << k.nombre;
    }
}

// In the one-cell corridor down column 1 the centre stays within [36, 48) across it.
TEST_F(RecogedorTest, CorridorBand) {
    poner_mapa(PASILLOS);
    struct Caso {
        double x0, jx, x1;
    };
    // Column 1 covers x from 28 to below 56 and the probes reach 8 px, which leaves the centre 36
    // to below 48. A refused step is dropped whole, not shortened to touch the wall.
    const Caso casos[] = {
        {36.0, -0.25, 36.0},   // already at the left edge of the band
        {37.0, -0.25, 37.0},   // 35.75 would put the left probe in the wall
        {37.25, -0.25, 36.0},  // lands exactly on the edge, which is inside
        {47.0, 0.25, 47.0},    // 48.25 is out
        {46.75, 0.25, 46.75},  // 48.0 is out: the band's right end is excluded
        {46.5, 0.25, 47.75},
        {42.0, -1, 37.0},      // from the start, keys' speed
        {42.0, 1, 47.0},
    };
    for (const Caso& k : casos) {
        Recogedor r;
        r.x = k.x0;
        r.y = centro(3);
        r.update(kNada, k.jx, 0);
        EXPECT_EQ(r.x, k.x1) << "from " << k.x0 << " with " << k.jx;
        EXPECT_EQ(r.y, centro(3));
    }
}

// From 42 the first step up reaches 37; the next would reach 32 and is refused. The mouth follows
// the push and not the movement.
TEST_F(RecogedorTest, PushingIntoAWallOpensTheMouthButDoesNotMove) {
    poner_mapa(PASILLOS);
    Recogedor r;  // (42, 42): corridor row 1 and column 1 meet here
    r.update(teclas({KEY_UP}));
    EXPECT_EQ(r.y, 37.0);
    r.update(teclas({KEY_UP}));
    EXPECT_EQ(r.y, 37.0);
    EXPECT_EQ(r.x, 42.0);
    EXPECT_TRUE(r.boca_abierta);
    r.update(kNada);
    EXPECT_FALSE(r.boca_abierta);
}

TEST_F(RecogedorTest, DiagonalPushSlidesAlongTheWall) {
    poner_mapa(PASILLOS);
    Recogedor r;
    r.x = centro(4);
    // Each axis is tested alone: down goes from 42 to 47, then 52 is refused, while the step right
    // counts both times.
    r.update(teclas({KEY_RIGHT, KEY_DOWN}));  // below is wall, right is free
    EXPECT_EQ(r.x, centro(4) + 5);
    EXPECT_EQ(r.y, 47.0);
    r.update(teclas({KEY_RIGHT, KEY_DOWN}));
    EXPECT_EQ(r.x, centro(4) + 10);
    EXPECT_EQ(r.y, 47.0);
}

// At the corner where row 1 meets the column-1 corridor, the step down is tested at the x
// that the horizontal step has just taken: entering the corridor opens the way down,
// leaving it closes it.
TEST_F(RecogedorTest, VerticalTestUsesTheNewX) {
    poner_mapa(PASILLOS);
    struct Caso {
        const char* nombre;
        int32_t tecla;
        double x0, x1, y1;
    };
    // Down from 46 is 51, and 8 px below that is 59, in row 2. Under x 53 that row is open, under
    // x 58 it is wall, so a test at the old x would give the opposite result in both cases.
    const Caso casos[] = {
        {"left into the corridor, then down", KEY_LEFT, 58, 53, 51},
        {"right out of the corridor, no way down", KEY_RIGHT, 53, 58, 46},
    };
    for (const Caso& k : casos) {
        Recogedor r;
        r.x = k.x0;
        r.y = 46;
        r.update(teclas({k.tecla, KEY_DOWN}));
        EXPECT_EQ(r.x, k.x1) << k.nombre;
        EXPECT_EQ(r.y, k.y1) << k.nombre;
    }
}

// Each update takes one off, so 59 leave 1 and the 60th gives 0, where it stops instead of going
// negative.
TEST_F(RecogedorTest, InvulnerabilityCountsDownToZeroAndStays) {
    poner_mapa(SALA);
    Recogedor r;
    for (int i = 0; i < 59; ++i) r.update(kNada);
    EXPECT_EQ(r.invulnerable, 1);
    r.update(kNada);
    EXPECT_EQ(r.invulnerable, 0);
    for (int i = 0; i < 5; ++i) r.update(kNada);
    EXPECT_EQ(r.invulnerable, 0);
    r.reset();
    EXPECT_EQ(r.invulnerable, 60);
}

TEST_F(RecogedorTest, WhistlingEndsOnTheFirstUpdateAfterTheHunt) {
    poner_mapa(SALA);
    conejo.emplace(Camino{}, 1);
    conejo->modo = "berserker";
    Recogedor r;
    r.silbando = r.mirando_lado = true;
    r.update(kNada);
    EXPECT_TRUE(r.silbando);
    EXPECT_TRUE(r.mirando_lado);
    conejo->modo = "siembra";
    r.update(kNada);
    EXPECT_FALSE(r.silbando);
    EXPECT_FALSE(r.mirando_lado);
}

// An empty `conejo` counts as no hunt, and its mode must not be read then.
TEST_F(RecogedorTest, WhistlingWithoutARabbitEnds) {
    poner_mapa(SALA);
    Recogedor r;
    r.silbando = r.mirando_lado = true;
    r.update(kNada);
    EXPECT_FALSE(r.silbando);
    EXPECT_FALSE(r.mirando_lado);
}

}  // namespace
