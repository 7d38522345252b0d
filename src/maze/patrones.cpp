#include <algorithm>
#include "maze/generacion.h"

void abrir_rect(Mapa& mapa, int f1, int f2, int c1, int c2) {
    // Clipped to the grid, so a block that breaks the carving rules cannot write past it.
    f1 = std::max(f1, 0);
    f2 = std::min(f2, static_cast<int>(mapa.size()) - 1);
    for (int f = f1; f <= f2; ++f) {
        auto& fila = mapa[f];
        const int desde = std::max(c1, 0), hasta = std::min(c2, static_cast<int>(fila.size()) - 1);
        for (int c = desde; c <= hasta; ++c) fila[c] = 0;
    }
}

void abrir_anillo(Mapa& mapa) {
    const int rows = static_cast<int>(mapa.size());
    const int cols = rows > 0 ? static_cast<int>(mapa[0].size()) : 0;
    abrir_rect(mapa, 1, 1, 1, cols - 2);
    abrir_rect(mapa, rows - 2, rows - 2, 1, cols - 2);
    abrir_rect(mapa, 1, rows - 2, 1, 1);
    abrir_rect(mapa, 1, rows - 2, cols - 2, cols - 2);
}

void abrir_bloque_solido(Mapa& mapa, int x1, int y1, int x2, int y2, Rnd& rnd) {
    const int patron = static_cast<int>(rnd() % 8);
    const int mid_x = (x1 + x2) / 2, mid_y = (y1 + y2) / 2;  // never negative: plain halving
    switch (patron) {
        case 0:  // "hab": the interior
            abrir_rect(mapa, y1 + 1, y2 - 1, x1 + 1, x2 - 1);
            break;
        case 1:  // "hab2": two rooms either side of column mid, joined through it
            abrir_rect(mapa, y1 + 1, y2 - 1, x1 + 1, mid_x - 1);
            abrir_rect(mapa, y1 + 1, y2 - 1, mid_x + 1, x2 - 1);
            abrir_rect(mapa, mid_y - 1, mid_y + 1, x1 + 1, x2 - 1);
            break;
        case 2:  // "H": two full-height uprights and a crossbar
            abrir_rect(mapa, y1, y2, x1 + 1, x1 + 1);
            abrir_rect(mapa, y1, y2, x2 - 1, x2 - 1);
            abrir_rect(mapa, mid_y, mid_y, x1 + 1, x2 - 1);
            break;
        case 3:  // "Ih": a full-width bar three rows thick
            abrir_rect(mapa, mid_y - 1, mid_y + 1, x1, x2);
            break;
        case 4:  // "Iv": a full-height bar three columns thick
            abrir_rect(mapa, y1, y2, mid_x - 1, mid_x + 1);
            break;
        case 5:  // "L"
            abrir_rect(mapa, y1 + 1, y1 + 1, x1, x2);
            abrir_rect(mapa, y1, y2, x1 + 1, x1 + 1);
            break;
        case 6:  // "U"
            abrir_rect(mapa, y2 - 1, y2 - 1, x1, x2);
            abrir_rect(mapa, y1, y2, x1 + 1, x1 + 1);
            abrir_rect(mapa, y1, y2, x2 - 1, x2 - 1);
            break;
        default:  // "plaza": inset two cells
            abrir_rect(mapa, y1 + 2, y2 - 2, x1 + 2, x2 - 2);
            break;
    }
}
