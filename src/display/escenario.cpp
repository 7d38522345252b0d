// The level picture, painted square by square once per level.
#include "display/escenario.h"
#include <algorithm>
#include <string_view>
#include "core/config.h"
#include "display/neon.h"
#include "display/rio.h"
#include "maze/nivel.h"
#include "maze/temas.h"

namespace {
// The square's outermost ring of pixels in black.
void marco(Surface& s, Rect r) {
    s.fill(NEGRO, Rect{r.x, r.y, r.w, 1});
    s.fill(NEGRO, Rect{r.x, r.y + r.h - 1, r.w, 1});
    s.fill(NEGRO, Rect{r.x, r.y, 1, r.h});
    s.fill(NEGRO, Rect{r.x + r.w - 1, r.y, 1, r.h});
}
}  // namespace

void dibujar_escenario(const Mapa& mapa, int nivel) {
    if (mapa.empty() || mapa[0].empty()) {
        surface_mapa.fill(NEGRO);
        return;
    }
    const int rows = int(mapa.size()), cols = int(mapa[0].size());
    const int tema_id = obtener_tema(nivel);
    const bool neon = std::string_view(TEMAS[tema_id].tipo) == "neon";
    // Neon walls stay as cleared, glow reaching into them included; in the other themes every
    // square of the grid is covered, so only what lies beyond the grid needs the black.
    if (neon) {
        surface_mapa.fill(NEGRO);
    } else {
        const int gw = cols * TILE_SIZE, gh = rows * TILE_SIZE;
        surface_mapa.fill(NEGRO, Rect{gw, 0, std::max(0, surface_mapa.w() - gw), surface_mapa.h()});
        surface_mapa.fill(NEGRO, Rect{0, gh, gw, std::max(0, surface_mapa.h() - gh)});
    }
    for (int f = 0; f < rows; ++f)
        for (int c = 0; c < cols; ++c) {
            const int x = c * TILE_SIZE, y = f * TILE_SIZE;
            const Rect rect{x, y, TILE_SIZE, TILE_SIZE};
            if (mapa[f][c] == 0) {
                surface_mapa.blit(texture_suelo, x, y, rect);
                if (neon) dibujar_muro_neon(surface_mapa, mapa, f, c, x, y);
            } else if (tema_id == TEMA_RIO) {
                surface_mapa.blit(generar_tile_rio(), x, y);
            } else if (!neon) {
                surface_mapa.blit(texture_muro, x, y, rect);
                marco(surface_mapa, rect);
            }
        }
}

void copiar_vista_mapa(Surface& dest, int x, int y) {
    const Rect visible{x, y, dest.w(), dest.h()};
    if (surface_mapa.w() < visible.x + dest.w() || surface_mapa.h() < visible.y + dest.h() || x < 0 || y < 0)
        dest.fill(NEGRO);
    dest.blit(surface_mapa, 0, 0, visible);
}
