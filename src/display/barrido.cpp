// The bonus levels' four-colour sweep over the wall cells in view.
#include <array>
#include "core/config.h"
#include "display/escenario.h"
#include "maze/mapa.h"
#include "platform/clock.h"
#include "platform/draw.h"

void dibujar_barrido_bonus(Surface& surf, double off_x, double off_y) {
    static constexpr std::array<Color, 4> colores{
        Color(180, 40, 40), Color(40, 180, 40), Color(200, 200, 40), Color(40, 40, 180)};
    const int t = int((ticks_ms() / 120) % 4);
    const int margen = 3;
    for (int f = 0; f < FILAS && f < int(MAPA.size()); ++f)
        for (int c = 0; c < COLS && c < int(MAPA[f].size()); ++c) {
            if (MAPA[f][c] != 1) continue;
            double px = c * TILE_SIZE - off_x, py = f * TILE_SIZE - off_y;
            if (px < -TILE_SIZE || px > ANCHO_VISIBLE || py < -TILE_SIZE || py > ALTO_VISIBLE) continue;
            const Color color = colores[(f + c + t) % 4];
            draw_rect(surf, color, RectF{px + margen, py + margen, double(TILE_SIZE - 2 * margen),
                                         double(TILE_SIZE - 2 * margen)});
        }
}
