#include "maze/mapa.h"
#include <cmath>
#include "modelo/config.h"
#include "platform/numeric.h"

std::pair<int, int> get_map_size(int nivel) {
    if (nivel >= 1 && nivel <= 5) return {40, 24};
    if (nivel >= 6 && nivel <= 10) return {60, 24};
    if (nivel >= 11 && nivel <= 24) return {80, 48};
    if (nivel >= 25 && nivel <= 49) return {100, 64};
    if (nivel >= 50 && nivel <= 74) return {120, 80};
    const int base = static_cast<int>(4 + floordiv(nivel - 75, 24));
    return {32 * base, 24 * base};
}

bool es_pasillo(int f, int c) {
    if (f < 0 || f >= static_cast<int>(MAPA.size())) return false;
    if (c < 0 || c >= static_cast<int>(MAPA[0].size())) return false;
    return MAPA[f][c] == 0;
}

namespace {
// A probe far off the grid (or not a number) is off the grid; the cell index would not fit an int.
bool fuera_de_todo(double v) { return !std::isfinite(v) || std::fabs(v) > 1e9; }
}  // namespace

bool colisiona_con_muro(double x, double y, double radio) {
    const double sondas[4][2] = {{x - radio, y}, {x + radio, y}, {x, y - radio}, {x, y + radio}};
    for (const auto& p : sondas) {
        if (fuera_de_todo(p[0]) || fuera_de_todo(p[1])) return true;
        if (!es_pasillo(celda_de(p[1], TILE_SIZE), celda_de(p[0], TILE_SIZE))) return true;
    }
    return false;
}
