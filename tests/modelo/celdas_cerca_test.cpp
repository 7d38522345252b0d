// Droppings looked up by their rows and columns near the view or the collector, against a walk
// over every dropping.
#include <algorithm>
#include <cmath>
#include <set>
#include <vector>
#include "core/limpieza.h"
#include "core/partida.h"
#include "core/vista.h"
#include "modelo/celdas_cerca.h"
#include "platform/draw.h"

namespace {

using CeldasCerca = Partida;

// Repeated cells collapse in the set, so the result may hold fewer than n. The callers' random
// sequence starts from a fixed seed, which makes a failing trial repeatable.
std::set<Celda> al_azar(int n, int filas, int cols) {
    std::set<Celda> s;
    for (int i = 0; i < n; ++i) s.insert(Celda{rand_int(0, filas - 1), rand_int(0, cols - 1)});
    return s;
}

TEST(PorCeldasEn, VisitsTheWindowInSetOrderAndStopsWhenAsked) {
    seed_random(31);
    for (int prueba = 0; prueba < 300; ++prueba) {
        const std::set<Celda> s = al_azar(rand_int(0, 400), 40, 40);
        // Windows may start before row or column 0 and run past 39, the last one. An added length
        // of -1 puts the end before the start, which is an empty window and must visit nothing.
        const int f0 = rand_int(-5, 44), f1 = f0 + rand_int(-1, 12), c0 = rand_int(-5, 44), c1 = c0 + rand_int(-1, 12);
        std::vector<Celda> esperado, visto;
        for (const Celda& k : s)
            if (k.f >= f0 && k.f <= f1 && k.c >= c0 && k.c <= c1) esperado.push_back(k);
        // Returning false asks for the next cell, so this pass must visit the whole window in the
        // order the plain walk found it.
        por_celdas_en(s, f0, f1, c0, c1, [&](const Celda& k) {
            visto.push_back(k);
            return false;
        });
        ASSERT_EQ(visto, esperado);
        // Stopping early can be told from finishing only when the window holds at least two cells.
        if (esperado.size() < 2) continue;
        visto.clear();
        por_celdas_en(s, f0, f1, c0, c1, [&](const Celda& k) {
            visto.push_back(k);
            // True on the second cell ends the visit; a third cell in visto would show that the
            // answer was ignored.
            return visto.size() == 2;
        });
        ASSERT_EQ(visto, std::vector<Celda>(esperado.begin(), esperado.begin() + 2));
    }
}

TEST(PorCeldasEn, RangesOfCellsAreWholeAndHeldInsideInt) {
    int lo = 0, hi = 0;
    // The bounds widen outward to whole cells: -1.5 goes down to -2 and 2.2 goes up to 3.
    ASSERT_TRUE(rango_celdas(-1.5, 2.2, lo, hi));
    EXPECT_EQ(lo, -2);
    EXPECT_EQ(hi, 3);
    // Converting a double beyond int's range is undefined in C++, so the limits must be held
    // before the conversion, yet stay wide enough to cover a real maze.
    ASSERT_TRUE(rango_celdas(-1e300, 1e300, lo, hi));
    EXPECT_LT(lo, -1000000);
    EXPECT_GT(hi, 1000000);
    // NaN and a reversed range are refused through the return value.
    EXPECT_FALSE(rango_celdas(std::nan(""), 3, lo, hi));
    EXPECT_FALSE(rango_celdas(4, 3, lo, hi));
}

TEST_F(CeldasCerca, DroppingsInViewAreDrawnAsWhenEveryOneWasLookedAt) {
    // Every dropping whose circle reaches the view, fractional camera offsets, views at the
    // maze's edges and beyond them.
    sala_en_juego(100, 100, 60, 90);
    seed_random(12);
    cagadas = al_azar(2500, 60, 90);
    Surface esperado = Surface::opaque(GAME_W, GAME_H);
    for (int prueba = 0; prueba < 60; ++prueba) {
        // The far end is 90 * 28 - 800 = 1720; with a view 896 wide it reaches 2616, past the
        // maze's 2520. The near end starts 60 pixels before the maze.
        off_x = rand_real(-60, 90 * 28 - 800);
        off_y = rand_real(-60, 60 * 28 - 600);
        if (prueba == 0) off_x = off_y = 0;
        SCOPED_TRACE(std::to_string(off_x) + "," + std::to_string(off_y));
        surface_game.fill(NEGRO);
        esperado.fill(NEGRO);
        dibujar_cagadas(surface_game);
        for (const Celda& k : cagadas) {
            // The cut to int comes after subtracting the offset, toward zero: 16 - 0.5 = 15.5
            // becomes 15. Cutting the offset first would shift some circles by a pixel.
            const int x = int(k.c * TILE_SIZE + 16 - off_x), y = int(k.f * TILE_SIZE + 16 - off_y);
            draw_circle(esperado, MARRON, PointF(x, y), 4);
        }
        for (int y = 0; y < GAME_H; ++y)
            ASSERT_TRUE(std::equal(surface_game.row(y), surface_game.row(y) + GAME_W, esperado.row(y))) << y;
    }
}

TEST_F(CeldasCerca, TheDroppingTakenIsTheFirstInReachInSetOrder) {
    seed_random(13);
    for (int prueba = 0; prueba < 200; ++prueba) {
        const double x = rand_real(20, 39 * 28), y = rand_real(20, 23 * 28);
        sala_en_juego(x, y);
        cagadas = al_azar(300, 24, 40);
        // Centres are 28 apart and the reach is 22, so several droppings can be in reach at once.
        // The first in set order is expected, even when another is nearer.
        const auto en_alcance = std::find_if(cagadas.begin(), cagadas.end(), [&](const Celda& k) {
            return std::hypot(centro_celda(k.c) - x, centro_celda(k.f) - y) < 22;
        });
        std::set<Celda> esperado = cagadas;
        // With none in reach the set must stay as it was; otherwise a step removes exactly one.
        if (en_alcance != cagadas.end()) esperado.erase(*en_alcance);
        paso_limpieza();
        ASSERT_EQ(cagadas, esperado) << x << "," << y;
    }
}

}  // namespace
