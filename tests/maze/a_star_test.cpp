/*
 * Checks the routes a_star returns, down to how it picks between equally short ones. A table of
 * small cases runs on two shared 5 x 5 grids and an empty one; a larger grid in two separate parts
 * then gives a missing route, a long detour and a direct run. Cells are (row, column), and a path
 * leaves out its start and ends with the goal.
 */
#include <gtest/gtest.h>
#include "maze/a_star.h"
#include "ayudas.h"

namespace {
const Mapa abierto = rejilla({"#####", "#...#", "#...#", "#...#", "#####"});
// Differs from the open grid only at (2, 2), so the wall cases turn on that one cell.
const Mapa con_muro = rejilla({"#####", "#...#", "#.#.#", "#...#", "#####"});
}  // namespace

TEST(AStar, ShortestPathsAndTies) {
    struct Caso {
        const char* que;
        const Mapa* mapa;
        Celda start, goal;
        std::optional<Camino> esperado;
    };
    const std::vector<Caso> casos{
        {"start is goal", &abierto, {2, 2}, {2, 2}, Camino{}},
        {"start is goal on a wall", &con_muro, {2, 2}, {2, 2}, Camino{}},
        {"one step", &abierto, {1, 1}, {1, 2}, Camino{{1, 2}}},
        {"ties to the smaller row", &abierto, {1, 1}, {3, 3}, Camino{{1, 2}, {1, 3}, {2, 3}, {3, 3}}},
        {"ties to the smaller row, backwards", &abierto, {3, 3}, {1, 1}, Camino{{2, 3}, {1, 3}, {1, 2}, {1, 1}}},
        {"around the wall", &con_muro, {1, 2}, {3, 2}, Camino{{1, 1}, {2, 1}, {3, 1}, {3, 2}}},
        {"goal is a wall", &con_muro, {1, 1}, {2, 2}, std::nullopt},
        {"leaving a wall start", &con_muro, {2, 2}, {1, 1}, Camino{{1, 2}, {1, 1}}},
        {"goal off the grid", &abierto, {1, 1}, {7, 1}, std::nullopt},
        {"goal at -1", &abierto, {1, 1}, {-1, 1}, std::nullopt},
        {"empty grid", nullptr, {0, 0}, {0, 1}, std::nullopt},
    };
    const Mapa vacio;
    for (const auto& k : casos) {
        const auto r = a_star(k.mapa ? *k.mapa : vacio, k.start, k.goal);
        // Must stop the test on a mismatch: the next line dereferences both optionals once r holds
        // a path.
        ASSERT_EQ(r.has_value(), k.esperado.has_value()) << k.que;
        if (r) { EXPECT_EQ(*r, *k.esperado) << k.que; }
    }
    // "No route" and the empty path are different results.
    EXPECT_NE(a_star(abierto, {2, 2}, {2, 2}), std::nullopt);
}

TEST(AStar, UnconnectedPartAndPathShape) {
    const Mapa m = rejilla({"##########",
                            "#....#...#",
                            "#.##.#.#.#",
                            "#.#..#.#.#",
                            "#.####.#.#",
                            "#...#..#.#",
                            "##########"});
    EXPECT_EQ(a_star(m, {1, 1}, {1, 6}), std::nullopt);  // the right part is closed off
    // Within the left part: adjacent steps, first next to the start, as long as a breadth-first count.
    const Camino p = *a_star(m, {5, 3}, {3, 3});
    // The path omits its start, so the walk begins from it to check the first step too.
    Celda antes{5, 3};
    for (Celda k : p) {
        EXPECT_EQ(manhattan(antes, k), 1);
        EXPECT_EQ(m[k.f][k.c], 0);
        antes = k;
    }
    EXPECT_EQ(p.back(), (Celda{3, 3}));
    // The cells are 2 apart, but the walls force 2 + 4 + 3 + 2 + 1 steps.
    EXPECT_EQ(p.size(), 12u);  // along row 5, up column 1, along row 1, down column 4, left to (3, 3)
    const Camino q = *a_star(m, {5, 6}, {1, 8});
    EXPECT_EQ(q, (Camino{{4, 6}, {3, 6}, {2, 6}, {1, 6}, {1, 7}, {1, 8}}));
}
