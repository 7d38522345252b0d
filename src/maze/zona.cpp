/*
 * Shapes the relief zone around the grid's centre, walls the border and places the carrot. Carving
 * and the later position test share radio_zona and en_forma but choose their shape separately, so
 * from level 20 the carved cells and the cells that count as relief can differ.
 */
#include <algorithm>
#include <cstdlib>
#include <numeric>
#include "maze/nivel.h"
#include "modelo/config.h"

FormaZona forma_tallada(int nivel) {
    if (nivel < 10) return FormaZona::cuadrado;
    if (nivel < 20) return FormaZona::rombo;
    // The test for 5 comes first, so level 30 (gcd 30) is a square; 21 (gcd 3) is a diamond and 22
    // (gcd 2) a circle.
    const int d = std::gcd(nivel, 30);
    if (d % 5 == 0) return FormaZona::cuadrado;
    if (d % 3 == 0) return FormaZona::rombo;
    return FormaZona::circulo;
}

FormaZona forma_alivio(int nivel) {
    if (nivel < 10) return FormaZona::cuadrado;
    if (nivel < 20) return FormaZona::rombo;
    return FormaZona::circulo;
}

int radio_zona(int nivel, int filas, int cols) {
    // The cap keeps the zone within the middle of the shorter side: 48 rows allow 16, reached at
    // level 14.
    const int radio_max = std::min(filas, cols) / 3;
    return std::min(2 + nivel, radio_max);
}

// df and dc must be absolute distances, as negative ones would pass the square and diamond tests.
// At (2, 2) with radius 3 the square and circle (8 <= 9) accept, the diamond (4 > 3) refuses.
bool en_forma(FormaZona forma, int df, int dc, int radio) {
    switch (forma) {
        case FormaZona::cuadrado: return df <= radio && dc <= radio;
        case FormaZona::rombo: return df + dc <= radio;
        case FormaZona::circulo: break;
    }
    return df * df + dc * dc <= radio * radio;
}

void tallar_zona_alivio(Mapa& mapa, int nivel) {
    const int filas = static_cast<int>(mapa.size());
    const int cols = filas > 0 ? static_cast<int>(mapa[0].size()) : 0;
    const int centro_f = filas / 2, centro_c = cols / 2;
    const int radio = radio_zona(nivel, filas, cols);
    const FormaZona forma = forma_tallada(nivel);
    // Only the zone's bounding square can hold shape cells; the border is never carved.
    for (int f = std::max(1, centro_f - radio); f <= std::min(filas - 2, centro_f + radio); ++f) {
        for (int c = std::max(1, centro_c - radio); c <= std::min(cols - 2, centro_c + radio); ++c) {
            if (en_forma(forma, std::abs(f - centro_f), std::abs(c - centro_c), radio)) mapa[f][c] = 0;
        }
    }
}

void amurallar_borde(Mapa& mapa) {
    // front and back need at least one row.
    if (mapa.empty()) return;
    std::fill(mapa.front().begin(), mapa.front().end(), 1);
    std::fill(mapa.back().begin(), mapa.back().end(), 1);
    for (auto& fila : mapa) {
        if (fila.empty()) continue;
        fila.front() = 1;
        fila.back() = 1;
    }
}

bool es_zona_alivio(int f, int c, int nivel, int filas, int cols) {
    const int radio = radio_zona(nivel, filas, cols);
    return en_forma(forma_alivio(nivel), std::abs(f - filas / 2), std::abs(c - cols / 2), radio);
}

std::optional<PuntoMundo> zanahoria_para(int nivel, int filas, int cols) {
    if (nivel % 5 != 0 || nivel == 55) return std::nullopt;
    // x comes from the column and y from the row, the reverse of a cell's order.
    return PuntoMundo{centro_celda(cols / 2), centro_celda(filas / 2)};
}
