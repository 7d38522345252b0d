#include <gtest/gtest.h>
#include <set>
#include "ayudas.h"
#include "maze/generacion.h"
#include "maze/mapa.h"
#include "modelo/config.h"

namespace {
// The maze before its openings: after `primeros`, every draw lands the openings on the central
// row, which is corridor, so they open nothing.
Mapa sin_aperturas(int nivel, std::vector<int64_t> primeros) {
    const int rows = get_map_size(nivel).second;
    Rnd rnd = guion(std::move(primeros), [v = int64_t(rows / 2 - 3)] { return v; });
    return generar_mapa_con(nivel, rnd);
}
}  // namespace

TEST(Bloques, LayoutForEachMapSize) {
    struct Caso {
        int rows, half;
        std::vector<std::pair<int, int>> xs, ys;
    };
    std::vector<Caso> casos{
        {24, 30, {{2, 12}, {17, 27}}, {{2, 9}, {14, 21}}},
        {48, 40, {{2, 17}, {22, 37}}, {{2, 21}, {26, 45}}},
        {64, 50, {{2, 13}, {18, 29}, {34, 45}}, {{2, 29}, {34, 61}}},
        {80, 60, {{2, 17}, {22, 37}, {42, 57}}, {{2, 37}, {42, 77}}},
    };
    for (int b : {4, 5, 13}) {  // from level 75: 32b x 24b
        Caso k{24 * b, 16 * b, {}, {}};
        for (int i = 0; i < 4; ++i) k.xs.push_back({4 * b * i + 2, 4 * b * (i + 1) - 3});
        for (int j = 0; j < 3; ++j) k.ys.push_back({8 * b * j + 2, 8 * b * (j + 1) - 3});
        casos.push_back(k);
    }
    EXPECT_EQ(casos[4].xs[3], std::make_pair(50, 61));  // level 75: 128 x 96
    for (const auto& k : casos) {
        std::vector<Bloque> esperado;
        for (auto [x1, x2] : k.xs)
            for (auto [y1, y2] : k.ys) esperado.push_back({x1, y1, x2, y2});  // block column by column
        EXPECT_EQ(dividir_en_bloques(k.rows, k.half), esperado) << k.rows << "x" << k.half;
    }
    // A block under 4 wide or high is dropped.
    EXPECT_TRUE(dividir_en_bloques(24, 10).empty());
    EXPECT_EQ(dividir_en_bloques(10, 30).size(), 0u);
}

TEST(GenerarMapa, DrawsPerLevel) {
    struct Caso { int nivel, draws; };
    for (auto k : std::vector<Caso>{{6, 24}, {10, 26}, {14, 28}, {15, 31}, {16, 30}, {20, 33},
                                    {25, 39}, {50, 6 + 2 * 24 + 1}, {75, 79}, {99, 12 + 2 * 41}}) {
        auto n = std::make_shared<int>(0);
        Rnd rnd = contando(crear_rnd(99), n);
        const Mapa m = generar_mapa_con(k.nivel, rnd);
        EXPECT_EQ(*n, k.draws) << "level " << k.nivel;
        const auto [cols, rows] = get_map_size(k.nivel);
        ASSERT_EQ(int(m.size()), rows);
        EXPECT_EQ(int(m[0].size()), cols);
    }
}

TEST(GenerarMapa, SameLevelAndSeedSameGridWithinARun) {
    EXPECT_EQ(generar_mapa(30, SEMILLA_USUARIO), generar_mapa(30, SEMILLA_USUARIO));
    Rnd rnd = crear_rnd(semilla_laberinto(SEMILLA_USUARIO, "MAP", 30));
    EXPECT_EQ(generar_mapa(30, SEMILLA_USUARIO), generar_mapa_con(30, rnd));
    // The seed text enters the generator's seed. One level's two mazes may still coincide under
    // this run's hash key (its six blocks pick one of only eight pattern runs), so look at many.
    Rnd otra = crear_rnd(semilla_laberinto("OTRA", "MAP", 30));
    EXPECT_EQ(generar_mapa(30, "OTRA"), generar_mapa_con(30, otra));
    int distintos = 0;
    for (int nivel = 30; nivel < 60; ++nivel) distintos += generar_mapa(nivel, SEMILLA_USUARIO) != generar_mapa(nivel, "OTRA");
    EXPECT_GT(distintos, 0);
    // Up to level 5 the tutorial maze, seeded by its own tag.
    Rnd tut = crear_rnd(semilla_laberinto(SEMILLA_USUARIO, "TUTORIAL", 4));
    EXPECT_EQ(generar_mapa(4, SEMILLA_USUARIO), generar_mapa_tutorial_con(4, tut));
    EXPECT_THROW(generar_mapa(0, SEMILLA_USUARIO), std::invalid_argument);
}

TEST(GenerarMapa, CentralColumnDrawComesFirst) {
    for (int nivel : {15, 20, 25, 75}) {
        const auto [cols, rows] = get_map_size(nivel);
        // 39 opens it, 40 does not; the blocks then draw 0, 1, 2... in either case.
        const Mapa abierta = sin_aperturas(nivel, {39, 0, 1, 2, 3, 4, 5});
        const Mapa cerrada = sin_aperturas(nivel, {40, 0, 1, 2, 3, 4, 5});
        for (int r = 1; r <= rows - 2; ++r) EXPECT_EQ(abierta[r][cols / 2], 0) << nivel << " row " << r;
        EXPECT_EQ(abierta[0][cols / 2], 1);
        EXPECT_EQ(abierta[rows - 1][cols / 2], 1);
        EXPECT_EQ(cerrada[5][cols / 2], 1) << nivel;
        // The blocks saw the same values: the mazes differ only along the column.
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c)
                if (c != cols / 2) { ASSERT_EQ(abierta[r][c], cerrada[r][c]) << nivel << " " << r << "," << c; }
    }
    // Levels 10, 14 and 16 draw nothing for it: a first value of 0 goes to the first block.
    for (int nivel : {10, 14, 16}) {
        EXPECT_EQ(sin_aperturas(nivel, {0, 1, 2, 3}), sin_aperturas(nivel, {8, 9, 10, 11})) << nivel;
        EXPECT_NE(sin_aperturas(nivel, {0, 1, 2, 3}), sin_aperturas(nivel, {1, 1, 2, 3})) << nivel;
    }
}

TEST(GenerarMapa, EachBlockTakesTheNextDrawInListOrder) {
    // One block gets "hab" (0), every other one "plaza" (7): only that block's inner corner
    // (y1 + 1, x1 + 1) opens, so a block carved out of turn shows up at once.
    for (int nivel : {6, 25, 75}) {
        const auto [cols, rows] = get_map_size(nivel);
        const std::vector<Bloque> bloques = dividir_en_bloques(rows, cols / 2);
        for (size_t k = 0; k < bloques.size(); ++k) {
            std::vector<int64_t> primeros;
            if (nivel % 5 == 0) primeros.push_back(99);  // the central column's draw, closed
            for (size_t i = 0; i < bloques.size(); ++i) primeros.push_back(i == k ? 0 : 7);
            const Mapa m = sin_aperturas(nivel, primeros);
            for (size_t i = 0; i < bloques.size(); ++i) {
                const Bloque& b = bloques[i];
                EXPECT_EQ(m[b.y1 + 1][b.x1 + 1], i == k ? 0 : 1) << nivel << " hab in " << k << ", block " << i;
                EXPECT_EQ(m[b.y1 + 1][cols - 2 - b.x1], i == k ? 0 : 1) << nivel << " mirrored, block " << i;
            }
        }
    }
}

TEST(GenerarMapa, MirroredHalvesAndWallStripBeforeTheOpenings) {
    struct Caso { int nivel; bool columna; int franja; };
    for (auto k : std::vector<Caso>{{6, false, 2}, {11, false, 2}, {15, true, 2}, {25, false, 4},
                                    {30, true, 4}, {50, false, 2}, {75, false, 2}, {123, false, 2}}) {
        const auto [cols, rows] = get_map_size(k.nivel);
        const int half = cols / 2;
        std::vector<int64_t> primeros;
        if (k.nivel >= 15 && k.nivel % 5 == 0) primeros.push_back(k.columna ? 0 : 99);
        for (int i = 0; i < 12; ++i) primeros.push_back(i);  // every pattern appears
        const Mapa m = sin_aperturas(k.nivel, primeros);
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < cols; ++c) {
                if (k.columna && (c == half - 1 || c == half)) continue;
                ASSERT_EQ(m[r][c], m[r][cols - 1 - c]) << k.nivel << " " << r << "," << c;
            }
            const bool abierta = r == 1 || r == rows - 2 || r == rows / 2;
            for (int c = half - k.franja; c <= half + k.franja - 1; ++c) {
                const bool esperado_pasillo = r > 0 && r < rows - 1 && (abierta || (k.columna && c == half));
                ASSERT_EQ(m[r][c], esperado_pasillo ? 0 : 1) << k.nivel << " " << r << "," << c;
            }
        }
    }
}

TEST(GenerarMapa, BorderIsWallAndRingIsOpen) {
    for (int nivel = 6; nivel <= 130; nivel += 1) {
        const Mapa m = generar_mapa(nivel, SEMILLA_USUARIO);
        const int rows = int(m.size()), cols = int(m[0].size());
        for (int c = 0; c < cols; ++c) {
            ASSERT_EQ(m[0][c], 1);
            ASSERT_EQ(m[rows - 1][c], 1);
            if (c > 0 && c < cols - 1) { ASSERT_EQ(m[1][c] + m[rows - 2][c] + m[rows / 2][c], 0) << nivel; }
        }
        for (int r = 0; r < rows; ++r) {
            ASSERT_EQ(m[r][0], 1);
            ASSERT_EQ(m[r][cols - 1], 1);
            if (r > 0 && r < rows - 1) { ASSERT_EQ(m[r][1] + m[r][cols - 2], 0) << nivel; }
        }
    }
}

TEST(AbrirLoops, OpensASquareOnlyWhereAWallSplitsTwoCorridors) {
    // 9 x 9: each try lands on rows and columns 3 to 5.
    Mapa m = rejilla({"#########", "#########", "#########", "###.#.###", "#########",
                      "####.####", "#########", "#########", "#########"});
    auto n = std::make_shared<int>(0);
    // (3, 4): corridor left and right, opens rows 2-4 by columns 3-5. Then (3, 4) again, now
    // corridor; then (5, 5), a wall with walls around; then (4, 4), corridor since the first try.
    Rnd rnd = contando(guion({0, 1, 0, 1, 2, 2, 1, 1}), n);
    abrir_loops(m, rnd, 4);
    EXPECT_EQ(*n, 8);
    EXPECT_EQ(m, rejilla({"#########", "#########", "###...###", "###...###", "###...###",
                          "####.####", "#########", "#########", "#########"}));
    // Vertical neighbours also count, whatever the horizontal ones hold.
    Mapa v = rejilla({"#######", "#######", "###.###", "#######", "###.###", "#######", "#######"});
    Rnd una = guion({5, 8});  // 7 x 7: the divisor is 1, so every try lands on (3, 3)
    abrir_loops(v, una, 1);
    EXPECT_EQ(v, rejilla({"#######", "#######", "##...##", "##...##", "##...##", "#######", "#######"}));
    Mapa w = rejilla({"#######", "#######", "#######", "#######", "###.###", "#######", "#######"});
    Rnd otra = guion({0, 0});  // (3, 3) is wall, (4, 3) below open but (2, 3) above not
    abrir_loops(w, otra, 1);
    EXPECT_EQ(contar_pasillos(w), 1);
    Mapa diminuto(6, std::vector<uint8_t>(6, 1));
    Rnd nada = guion({});
    abrir_loops(diminuto, nada, 3);  // too small for any opening: defined as a no-op
    EXPECT_EQ(contar_pasillos(diminuto), 0);
}
