#include <gtest/gtest.h>
#include <cstdint>
#include <limits>
#include "maze/mapa.h"
#include "maze/rnd.h"
#include "platform/hash.h"
#include "ayudas.h"

TEST(MapSize, ByLevelColumnsFirst) {
    struct Caso { int nivel, cols, rows; };
    for (auto k : std::vector<Caso>{{1, 40, 24},   {5, 40, 24},    {6, 60, 24},    {10, 60, 24},
                                    {11, 80, 48},  {24, 80, 48},   {25, 100, 64},  {49, 100, 64},
                                    {50, 120, 80}, {74, 120, 80},  {75, 128, 96},  {98, 128, 96},
                                    {99, 160, 120}, {122, 160, 120}, {123, 192, 144}, {300, 416, 312}}) {
        EXPECT_EQ(get_map_size(k.nivel), std::make_pair(k.cols, k.rows)) << "level " << k.nivel;
    }
    for (int n = 1; n <= 400; ++n) EXPECT_EQ(get_map_size(n).first % 2, 0) << n;
}

TEST(Generador, SequenceFromStateZeroAndTopBitOfTheFirstState) {
    Rnd rnd = crear_rnd(0);
    for (int64_t v : {12345LL, 1406932606LL, 654583775LL, 1449466924LL, 229283573LL}) EXPECT_EQ(rnd(), v);
    // Bit 31 of the first state is lost in the first step.
    for (uint64_t s : {0ULL, 7ULL, 123456789ULL, 0x7fffffffULL}) {
        Rnd a = crear_rnd(s), b = crear_rnd(s | 0x80000000ULL);
        EXPECT_EQ(a(), b()) << s;
    }
    // The largest first state still steps exactly.
    Rnd top = crear_rnd(4294967295ULL);
    EXPECT_EQ(top(), int64_t((1103515245ULL * 4294967295ULL + 12345ULL) & 0x7fffffffULL));
}

TEST(SemillaDeHash, AbsoluteValueLowThirtyTwoBits) {
    struct Caso { int64_t hash; uint32_t seed; };
    for (auto k : std::vector<Caso>{{std::numeric_limits<int64_t>::min(), 0u},
                                    {std::numeric_limits<int64_t>::max(), 0xffffffffu},
                                    {0, 0u}, {5, 5u}, {-5, 5u}, {-1, 1u},
                                    {(int64_t(1) << 32) + 7, 7u}, {-((int64_t(1) << 32) + 3), 3u},
                                    {-(int64_t(1) << 40), 0u}}) {
        EXPECT_EQ(semilla_desde_hash(k.hash), k.seed) << k.hash;
    }
}

TEST(SemillaDeHash, TextIsSeedThenTagThenLevel) {
    EXPECT_EQ(semilla_laberinto("TRUSQUELO2026", "MAP", 6), semilla_desde_hash(keyed_hash("TRUSQUELO2026MAP6")));
    EXPECT_EQ(semilla_laberinto("S", "TUTORIAL", 123), semilla_desde_hash(keyed_hash("STUTORIAL123")));
    // Stable within the run.
    EXPECT_EQ(semilla_laberinto("S", "MAP", 7), semilla_laberinto("S", "MAP", 7));
}

class WallTest : public ::testing::Test {
protected:
    void SetUp() override {
        MAPA = rejilla({"#####", "#..##", "#.#.#", "#####"});
        FILAS = 4;
        COLS = 5;
    }
    void TearDown() override {
        MAPA.clear();
        FILAS = COLS = 0;
    }
};

TEST_F(WallTest, EsPasilloInsideCorridorOnly) {
    EXPECT_TRUE(es_pasillo(1, 1));
    EXPECT_TRUE(es_pasillo(2, 3));
    EXPECT_FALSE(es_pasillo(2, 2));
    for (auto [f, c] : std::vector<std::pair<int, int>>{{-1, 0}, {0, -1}, {4, 0}, {0, 5}, {-1, 1}, {1, 5}})
        EXPECT_FALSE(es_pasillo(f, c)) << f << "," << c;
}

TEST_F(WallTest, CollisionProbesTheFourAxisPoints) {
    // Centre of (1, 1): probes at 34 and 50 stay inside the cell, whatever its neighbours hold.
    EXPECT_FALSE(colisiona_con_muro(42, 42, 8));
    // Column boundary is floor: x = 56.0 is column 2 (a wall in row 2), 55.9 column 1.
    EXPECT_TRUE(colisiona_con_muro(56.0, 70, 0));
    EXPECT_FALSE(colisiona_con_muro(55.9, 70, 0));
    // From (1, 2) a probe right reaches column 3, a wall.
    EXPECT_TRUE(colisiona_con_muro(70, 42, 14));
    EXPECT_FALSE(colisiona_con_muro(70, 42, 13));
    // Diagonals are not probed: (1,1)'s lower right corner overlaps wall (2, 2) yet is clear.
    EXPECT_FALSE(colisiona_con_muro(55, 55, 1));
    // Radius 0 tests only the centre's cell.
    EXPECT_FALSE(colisiona_con_muro(87, 70, 0));
    EXPECT_TRUE(colisiona_con_muro(70, 70, 0));
}

TEST(WallTestOffGrid, NegativeAndBeyondTheGridCollide) {
    MAPA = Mapa(3, std::vector<uint8_t>(3, 0));  // all corridor, no border
    FILAS = COLS = 3;
    EXPECT_FALSE(colisiona_con_muro(8.0, 8.0, 8));   // probe at x = 0 is column 0
    EXPECT_TRUE(colisiona_con_muro(7.9, 42, 8));     // x - 8 < 0: column -1
    EXPECT_TRUE(colisiona_con_muro(42, 7.5, 8));
    EXPECT_TRUE(colisiona_con_muro(84 - 8, 42, 8));  // x + 8 = 84 = 28 * COLS
    EXPECT_TRUE(colisiona_con_muro(42, 84, 0));
    EXPECT_TRUE(colisiona_con_muro(1e300, 42, 0));
    EXPECT_TRUE(colisiona_con_muro(std::numeric_limits<double>::quiet_NaN(), 42, 0));
    MAPA.clear();
    FILAS = COLS = 0;
}
