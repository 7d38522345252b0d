#include <gtest/gtest.h>
#include "ayudas.h"
#include "maze/generacion.h"
#include "modelo/config.h"

namespace {
Mapa tutorial(int nivel, std::vector<int64_t> valores, int* draws = nullptr) {
    auto n = std::make_shared<int>(0);
    Rnd rnd = contando(guion(std::move(valores)), n);
    Mapa m = generar_mapa_tutorial_con(nivel, rnd);
    if (draws) *draws = *n;
    return m;
}

void borde_de_muro(const Mapa& m) {
    ASSERT_EQ(m.size(), 24u);
    ASSERT_EQ(m[0].size(), 40u);
    for (int c = 0; c < 40; ++c) ASSERT_TRUE(m[0][c] == 1 && m[23][c] == 1) << c;
    for (int f = 0; f < 24; ++f) ASSERT_TRUE(m[f][0] == 1 && m[f][39] == 1) << f;
}
}  // namespace

TEST(Tutorial, CorridorCountsAndDrawsPerLevel) {
    int draws = -1;
    EXPECT_EQ(contar_pasillos(tutorial(1, {}, &draws)), 171);
    EXPECT_EQ(draws, 0);
    EXPECT_EQ(contar_pasillos(tutorial(2, {}, &draws)), 190);
    EXPECT_EQ(draws, 0);
    tutorial(3, {}, &draws);
    EXPECT_EQ(draws, 2);
    tutorial(4, {}, &draws);
    EXPECT_EQ(draws, 4);
    tutorial(5, {}, &draws);
    EXPECT_EQ(draws, 4);
    // Level 2's extra column is column 3, rows 2 to 21.
    const Mapa dos = tutorial(2, {});
    for (int f = 0; f < 24; ++f) EXPECT_EQ(dos[f][3], (f >= 1 && f <= 22) ? 0 : 1) << f;
}

TEST(Tutorial, BorderIsWallAtEveryLevelAndExtremeDraw) {
    for (int nivel = 1; nivel <= 5; ++nivel) {
        borde_de_muro(generar_mapa_tutorial(nivel, SEMILLA_USUARIO));
        borde_de_muro(tutorial(nivel, {0, 0, 0, 0}));
        borde_de_muro(tutorial(nivel, {19, 35, 7, 12}));  // largest remainders
    }
}

TEST(Tutorial, RandomRowAndColumn) {
    // fila 12, col 20 lie on the cross: nothing added.
    EXPECT_EQ(tutorial(3, {10, 18}), tutorial(1, {}));
    // fila 2, col 2 double the ring beside row 1 and column 1.
    EXPECT_EQ(contar_pasillos(tutorial(3, {0, 0})), 224);
    // Remainders by 20 and 36 (values beyond them wrap).
    const Mapa m = tutorial(3, {20 + 5, 36 + 30});
    for (int c = 2; c <= 37; ++c) EXPECT_EQ(m[7][c], 0) << c;
    for (int f = 2; f <= 21; ++f) EXPECT_EQ(m[f][32], 0) << f;
    EXPECT_EQ(m[8][5], 1);
}

TEST(Tutorial, HoleAndSideColumns) {
    // Hole from (3, 3), with the random row and column far from it: opened all the same.
    const Mapa cuatro = tutorial(4, {19, 35, 0, 0});
    for (int f = 3; f <= 6; ++f)
        for (int c = 3; c <= 6; ++c) EXPECT_EQ(cuatro[f][c], 0) << f << "," << c;
    EXPECT_EQ(cuatro[7][3], 1);
    EXPECT_EQ(cuatro[3][7], 1);
    EXPECT_EQ(contar_pasillos(cuatro), contar_pasillos(tutorial(3, {19, 35})) + 16);
    // Furthest hole: rows 10 to 13, columns 15 to 18.
    const Mapa lejos = tutorial(4, {19, 35, 7, 12});
    for (int f = 10; f <= 13; ++f)
        for (int c = 15; c <= 18; ++c) EXPECT_EQ(lejos[f][c], 0) << f << "," << c;
    EXPECT_EQ(lejos[14][15], 1);
    EXPECT_EQ(lejos[10][19], 1);
    // Level 5: columns 16 and 24 over rows 3 to 20, not reaching the ring rows.
    const Mapa cinco = tutorial(5, {5, 33, 0, 0});
    for (int c : {16, 24}) {
        for (int f = 3; f <= 20; ++f) EXPECT_EQ(cinco[f][c], 0) << f << "," << c;
        EXPECT_EQ(cinco[2][c], 1);
        EXPECT_EQ(cinco[21][c], 1);
    }
    EXPECT_EQ(cinco[10][3], 1);  // level 2's column 3 is level 2's alone
}
