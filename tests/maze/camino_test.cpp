#include <gtest/gtest.h>
#include "maze/camino.h"

TEST(CaminoTotal, WalkAndJumpCases) {
    struct Caso {
        const char* que;
        std::set<Celda> celdas;
        Camino ruta;
    };
    const std::vector<Caso> casos{
        {"one cell", {{4, 4}}, {{4, 4}}},
        {"nothing", {}, {}},
        // Starts at the first cell in row-major order; at (1, 3) no neighbour is left, so it
        // jumps to the nearest cell, (3, 4) at 3 rather than (2, 0) at 4.
        {"dead end jumps to the nearest", {{1, 2}, {1, 3}, {2, 0}, {3, 4}}, {{1, 2}, {1, 3}, {3, 4}, {2, 0}}},
        // Down whenever possible, then up, then right.
        {"open 3x3 block",
         {{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}, {3, 1}, {3, 2}, {3, 3}},
         {{1, 1}, {2, 1}, {3, 1}, {3, 2}, {2, 2}, {1, 2}, {1, 3}, {2, 3}, {3, 3}}},
        // Equal distances go to the smaller row, then the smaller column: from (2, 0) the
        // row above beats the row below, from (0, 5) the left beats the right.
        {"ties above and below", {{0, 0}, {1, 0}, {2, 0}, {1, 2}, {3, 2}}, {{0, 0}, {1, 0}, {2, 0}, {1, 2}, {3, 2}}},
        {"ties left, right and below", {{0, 5}, {1, 4}, {1, 6}, {2, 5}}, {{0, 5}, {1, 4}, {1, 6}, {2, 5}}},
        // Down column 0, then the nearest cell lies three rows back up.
        {"jump upward", {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 3}, {3, 9}}, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 3}, {3, 9}}},
        {"ties in one row", {{0, 0}, {2, 2}, {4, 1}, {4, 3}}, {{0, 0}, {2, 2}, {4, 1}, {4, 3}}},
        // The route knows no walls: (1, 3) is two steps away whatever lies at (1, 2).
        {"jump across a wall", {{1, 1}, {1, 3}, {4, 1}}, {{1, 1}, {1, 3}, {4, 1}}},
        // Any cells, also negative ones and far-apart rows.
        {"far and negative", {{-5, -5}, {-5, -4}, {1000, 3}, {7, -2}}, {{-5, -5}, {-5, -4}, {7, -2}, {1000, 3}}},
    };
    for (const auto& k : casos) {
        const std::set<Celda> antes = k.celdas;
        EXPECT_EQ(generar_camino_total(k.celdas), k.ruta) << k.que;
        EXPECT_EQ(k.celdas, antes) << k.que;
    }
}

// On level 1's grid (24 x 40) the relief zone is the square of rows 9 to 15, columns 17 to 23.
TEST(TramoFinal, StretchCases) {
    const Celda R{12, 20};  // a relief cell
    // Five adjacent cells outside the zone, A to E, along row 2.
    const Celda A{2, 1}, B{2, 2}, C{2, 3}, D{2, 4}, E{2, 5};
    struct Caso {
        const char* que;
        Camino ruta;
        int N;
        Camino tramo;
    };
    const std::vector<Caso> casos{
        {"empty route", {}, 20, {}},
        {"one cell: the first never joins", {A}, 20, {}},
        {"all in the zone", {{12, 20}, {12, 21}, {12, 22}}, 20, {}},
        {"N of 0", {A, B, C}, 0, {}},
        {"two adjacent cells", {A, B}, 20, {B}},
        {"N of 3", {{9, 1}, A, B, C, D, E}, 3, {C, D, E}},
        {"the whole tail but the first", {A, B, C, D, E}, 20, {B, C, D, E}},
        {"ending in the zone", {A, B, C, R, {12, 21}}, 20, {B, C}},
        // C (8, 17) -> R (9, 17) -> D (9, 16): C and D are not adjacent, the scan ends.
        {"crossing a corner of the zone", {A, {8, 17}, {9, 17}, {9, 16}, {10, 16}}, 20, {{9, 16}, {10, 16}}},
        // R reached by a jump, and C (8, 16) adjacent to D (9, 16): the run goes on across it.
        {"jump into the zone", {{20, 30}, {8, 16}, R, {9, 16}, {10, 16}}, 20, {{8, 16}, {9, 16}, {10, 16}}},
        {"a jump breaks the run", {A, B, {5, 7}, {5, 8}}, 20, {{5, 7}, {5, 8}}},
    };
    for (const auto& k : casos) {
        const Camino antes = k.ruta;
        EXPECT_EQ(ultimos_consecutivos_sin_alivio(k.ruta, k.N, 1, 24, 40), k.tramo) << k.que;
        EXPECT_EQ(k.ruta, antes);
    }
}
