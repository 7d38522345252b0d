/*
 * Checks the shapes carved into a solid block of a maze, using a scripted generator so that the
 * drawn number, and with it the pattern, is known. A key is turned into its index in the shared
 * pattern table, that index is drawn, and the resulting grid is compared by cell count, by whole
 * picture or cell by cell. The last test uses seeded generators instead and follows the low bits
 * of successive draws.
 */
#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include "maze/generacion.h"
#include "ayudas.h"

namespace {
int indice(const std::string& clave) {
    // The bound matches the eight patterns that the remainder by 8 can select.
    for (int i = 0; i < 8; ++i)
        if (clave == patrones[i]) return i;
    return -1;
}

struct Tallado {
    Mapa mapa;
    int draws;
};
// Carves pattern `clave` into an all-wall 12 x 12 grid; the value drawn is index + 8 * k.
Tallado tallar(const std::string& clave, int x1, int y1, int x2, int y2, int k = 1) {
    Tallado t{Mapa(12, std::vector<uint8_t>(12, 1)), 0};
    auto n = std::make_shared<int>(0);
    // Adding 8 * k makes the carving reduce the draw: index 3 with k = 1 is drawn as 11, and 11 %
    // 8 is 3 again.
    Rnd rnd = contando(guion({indice(clave) + 8 * k}), n);
    abrir_bloque_solido(t.mapa, x1, y1, x2, y2, rnd);
    // Read after the carving, since the counter rises as numbers are drawn.
    t.draws = *n;
    return t;
}
}  // namespace

TEST(Patrones, OnTheSmallestBlockEachPatternOpensItsCellsAndNoneOutside) {
    const int x1 = 3, y1 = 2, x2 = 7, y2 = 6;
    struct Caso { const char* clave; int abiertas; };
    for (auto k : std::vector<Caso>{{"hab", 9}, {"hab2", 9}, {"H", 11}, {"Ih", 15}, {"Iv", 15},
                                    {"L", 9}, {"U", 13}, {"plaza", 1}}) {
        const Tallado t = tallar(k.clave, x1, y1, x2, y2);
        EXPECT_EQ(t.draws, 1) << k.clave;
        EXPECT_EQ(contar_pasillos(t.mapa), k.abiertas) << k.clave;
        for (int f = 0; f < 12; ++f)
            for (int c = 0; c < 12; ++c)
                if (f < y1 || f > y2 || c < x1 || c > x2) { EXPECT_EQ(t.mapa[f][c], 1) << k.clave << " " << f << "," << c; }
    }
    // With rows 2 to 6 the gap around middle row 4 spans rows 3 to 5, the whole interior, so no
    // dividing wall is left.
    EXPECT_EQ(tallar("hab2", x1, y1, x2, y2).mapa, tallar("hab", x1, y1, x2, y2).mapa);
    const Mapa plaza = tallar("plaza", x1, y1, x2, y2).mapa;
    EXPECT_EQ(plaza[y1 + 2][x1 + 2], 0);
}

TEST(Patrones, ShapesOnALargerBlock) {
    // Columns 1 to 10, rows 1 to 8: even spans' middles fall on the low side (column 5, row 4).
    const std::string muro = "############";
    EXPECT_EQ(tallar("H", 1, 1, 10, 8).mapa,
              rejilla({muro, "##.######.##", "##.######.##", "##.######.##", "##........##", "##.######.##",
                       "##.######.##", "##.######.##", "##.######.##", muro, muro, muro}));
    // The dividing wall is column 5, (1 + 10) / 2, broken at rows 3 to 5 around middle row 4.
    EXPECT_EQ(tallar("hab2", 1, 1, 10, 8).mapa,
              rejilla({muro, muro, "##...#....##", "##........##", "##........##", "##........##",
                       "##...#....##", "##...#....##", muro, muro, muro, muro}));
    // The crossbar lies on row y2 - 1 = 7 and spans the block's full width, reaching columns 1 and
    // 10.
    EXPECT_EQ(tallar("U", 1, 1, 10, 8).mapa,
              rejilla({muro, "##.######.##", "##.######.##", "##.######.##", "##.######.##", "##.######.##",
                       "##.######.##", "#..........#", "##.######.##", muro, muro, muro}));
    // Six columns wide: "Iv" opens x1 + 1 to x1 + 3 and leaves x1 + 4, x1 + 5 wall.
    const Mapa iv = tallar("Iv", 3, 2, 8, 6).mapa;
    for (int f = 2; f <= 6; ++f) {
        for (int c = 3; c <= 8; ++c) EXPECT_EQ(iv[f][c], (c >= 4 && c <= 6) ? 0 : 1) << f << "," << c;
    }
}

TEST(Patrones, KeepsCorridorsAlreadyThere) {
    Mapa m(12, std::vector<uint8_t>(12, 1));
    m[2][3] = 0;  // a block corner that "plaza" does not reach
    Rnd rnd = guion({indice("plaza")});
    abrir_bloque_solido(m, 3, 2, 7, 6, rnd);
    EXPECT_EQ(m[2][3], 0);
    EXPECT_EQ(m[4][5], 0);
    // One corridor kept and one opened at the centre.
    EXPECT_EQ(contar_pasillos(m), 2);
}

TEST(Patrones, SuccessiveDrawsCycleThroughAllEight) {
    const std::vector<std::string> ciclo{"hab", "hab2", "U", "plaza", "Iv", "L", "H", "Ih"};
    for (uint64_t seed : {0ULL, 1ULL, 77ULL, 4294967295ULL}) {
        Rnd rnd = crear_rnd(seed);
        const std::string primero = patrones[rnd() % 8];
        const size_t pos = std::find(ciclo.begin(), ciclo.end(), primero) - ciclo.begin();
        // Sixteen further draws go round the cycle twice; the seed sets just the starting point.
        for (size_t i = 1; i <= 16; ++i) EXPECT_EQ(patrones[rnd() % 8], ciclo[(pos + i) % 8]) << seed << " " << i;
    }
}
