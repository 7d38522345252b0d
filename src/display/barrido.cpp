// The bonus levels' four-colour sweep over the wall cells in view.
#include <algorithm>
#include <array>
#include "display/escenario.h"
#include "maze/mapa.h"
#include "modelo/config.h"
#include "platform/clock.h"
#include "platform/draw.h"
#include "platform/numeric.h"

void dibujar_barrido_bonus(Surface& surf, double off_x, double off_y) {
    static constexpr std::array<Color, 4> colores{
        Color(180, 40, 40), Color(40, 180, 40), Color(200, 200, 40), Color(40, 40, 180)};
    const int t = int((ticks_ms() / 120) % 4);
    const int margen = 3;
    const int filas = std::min(FILAS, int(MAPA.size()));
    // Only the rows and columns that can reach the view are walked, one beyond each side.
    const int f0 = std::max(0, celda_de(off_y, TILE_SIZE) - 1);
    const int f1 = std::min(filas - 1, celda_de(off_y + ALTO_VISIBLE, TILE_SIZE) + 1);
    const int c0 = std::max(0, celda_de(off_x, TILE_SIZE) - 1);
    for (int f = f0; f <= f1; ++f) {
        const int c1 = std::min({COLS, int(MAPA[f].size()), celda_de(off_x + ANCHO_VISIBLE, TILE_SIZE) + 2});
        for (int c = c0; c < c1; ++c) {
            if (MAPA[f][c] != 1) continue;
            double px = c * TILE_SIZE - off_x, py = f * TILE_SIZE - off_y;
            if (px < -TILE_SIZE || px > ANCHO_VISIBLE || py < -TILE_SIZE || py > ALTO_VISIBLE) continue;
            const Color color = colores[(f + c + t) % 4];
            draw_rect(surf, color, RectF(px + margen, py + margen, TILE_SIZE - 2 * margen, TILE_SIZE - 2 * margen));
        }
    }
}
