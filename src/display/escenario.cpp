// The level picture: floor or wall texture square by square.
#include "display/escenario.h"
#include "core/config.h"
#include "maze/nivel.h"

void dibujar_escenario(const Mapa& mapa, int /*nivel*/) {
    for (size_t f = 0; f < mapa.size(); ++f)
        for (size_t c = 0; c < mapa[f].size(); ++c) {
            Rect r{int(c) * TILE_SIZE, int(f) * TILE_SIZE, TILE_SIZE, TILE_SIZE};
            const Surface& src = mapa[f][c] == 1 ? texture_muro : texture_suelo;
            surface_mapa.blit(src, r.x, r.y, r);
        }
}

void dibujar_barrido_bonus(Surface& /*surf*/, double /*off_x*/, double /*off_y*/) {}
