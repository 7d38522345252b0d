// Every level from 1 to 300, built as play builds it (without painting), and the route's
// nearest-cell search checked against a plain scan of the remaining cells.
#include <gtest/gtest.h>
#include <algorithm>
#include <limits>
#include "maze/camino.h"
#include "maze/nivel.h"

namespace {
// The route with its nearest cell found by scanning every remaining cell in row-major order.
Camino camino_por_barrido(const std::set<Celda>& accesibles) {
    // A working copy: each visited cell is erased, so what is left is exactly what the route still
    // owes.
    std::set<Celda> quedan = accesibles;
    Camino ruta;
    if (quedan.empty()) return ruta;
    Celda actual = *quedan.begin();
    quedan.erase(quedan.begin());
    ruta.push_back(actual);
    while (!quedan.empty()) {
        const auto [f, c] = actual;
        Celda siguiente{};
        bool hallado = false;
        // Neighbours are tried down, up, right, left, and the first one left wins, so this order
        // decides the route.
        for (Celda k : {Celda{f + 1, c}, Celda{f - 1, c}, Celda{f, c + 1}, Celda{f, c - 1}}) {
            if (quedan.count(k)) {
                siguiente = k;
                hallado = true;
                break;
            }
        }
        if (!hallado) {
            int mejor = std::numeric_limits<int>::max();
            for (Celda k : quedan) {
                // Strictly less keeps the first of equal distances, and the set runs in row-major
                // order: from (2, 0), cells (1, 2) and (3, 2) are both 3 away and (1, 2) is taken.
                if (manhattan(k, actual) < mejor) mejor = manhattan(k, actual), siguiente = k;
            }
        }
        quedan.erase(siguiente);
        ruta.push_back(siguiente);
        actual = siguiente;
    }
    return ruta;
}
}  // namespace

TEST(TodosLosNiveles, BorderReachabilityRouteAndCarrot) {
    for (int nivel = 1; nivel <= 300; ++nivel) {
        const NivelConstruido n = construir_nivel(nivel);
        const int filas = int(n.mapa.size()), cols = int(n.mapa[0].size());
        for (int c = 0; c < cols; ++c) ASSERT_TRUE(n.mapa[0][c] == 1 && n.mapa[filas - 1][c] == 1) << nivel;
        for (int f = 0; f < filas; ++f) ASSERT_TRUE(n.mapa[f][0] == 1 && n.mapa[f][cols - 1] == 1) << nivel;
        ASSERT_TRUE(n.acc.count({1, 1})) << nivel;
        ASSERT_EQ(n.mapa[filas / 2][cols / 2], 0) << nivel;  // the zone's centre is always open

        const Camino ruta = generar_camino_total(n.acc);
        ASSERT_EQ(ruta.size(), n.acc.size()) << nivel;
        Camino ordenada = ruta;
        std::sort(ordenada.begin(), ordenada.end());
        // The size check above must come first, since this form of std::equal reads as many cells
        // from acc as the route has.
        ASSERT_TRUE(std::equal(ordenada.begin(), ordenada.end(), n.acc.begin())) << nivel;  // each once

        ASSERT_EQ(n.zanahoria.has_value(), nivel % 5 == 0 && nivel != 55) << nivel;
        // World points are x first, cells row first, at 28 units a cell: level 5's (574, 350)
        // gives row 12, column 20.
        if (n.zanahoria) { ASSERT_TRUE(n.acc.count({n.zanahoria->y / 28, n.zanahoria->x / 28})) << nivel; }
    }
}

TEST(TodosLosNiveles, OutwardSearchMatchesAFullScan) {
    // The scan passes over all remaining cells at every jump, so only a sample is compared, from
    // 40 x 24 cells at level 1 to 416 x 312 at level 300.
    for (int nivel : {1, 2, 3, 4, 5, 6, 7, 10, 11, 15, 20, 21, 22, 25, 33, 50, 75, 99, 123, 200, 300}) {
        const NivelConstruido n = construir_nivel(nivel);
        ASSERT_EQ(generar_camino_total(n.acc), camino_por_barrido(n.acc)) << "level " << nivel;
    }
}
