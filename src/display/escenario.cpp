// The level picture, painted square by square once per level.
#include "display/escenario.h"
#include <string_view>
#include "core/config.h"
#include "display/neon.h"
#include "display/rio.h"
#include "maze/nivel.h"
#include "maze/temas.h"
#include "platform/draw.h"

void dibujar_escenario(const Mapa& mapa, int nivel) {
    surface_mapa.fill(NEGRO);
    if (mapa.empty()) return;
    const int rows = int(mapa.size()), cols = int(mapa[0].size());
    const int tema_id = obtener_tema(nivel);
    const bool neon = std::string_view(TEMAS[tema_id].tipo) == "neon";
    for (int f = 0; f < rows; ++f)
        for (int c = 0; c < cols; ++c) {
            const int x = c * TILE_SIZE, y = f * TILE_SIZE;
            const Rect rect{x, y, TILE_SIZE, TILE_SIZE};
            if (mapa[f][c] == 0) {
                surface_mapa.blit(texture_suelo, x, y, rect);
                if (neon) dibujar_muro_neon(surface_mapa, mapa, f, c, x, y);
            } else if (tema_id == 4) {
                surface_mapa.blit(generar_tile_rio(), x, y);
            } else if (!neon) {
                surface_mapa.blit(texture_muro, x, y, rect);
                draw_rect(surface_mapa, NEGRO, RectF{double(x), double(y), double(TILE_SIZE), double(TILE_SIZE)}, 1);
            }
        }
}
