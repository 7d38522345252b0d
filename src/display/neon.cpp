// Neon walls and glow lines.
#include "display/neon.h"
#include <algorithm>
#include "core/config.h"
#include "platform/draw.h"

void draw_glow_line(Surface& surf, Color color, std::pair<int, int> p1, std::pair<int, int> p2, int base_width) {
    auto [x1, y1] = p1;
    auto [x2, y2] = p2;
    const int min_x = std::min(x1, x2), min_y = std::min(y1, y2);
    const int max_x = std::max(x1, x2), max_y = std::max(y1, y2);
    const int margen = base_width + 20;
    const int w = max_x - min_x + margen * 2, h = max_y - min_y + margen * 2;
    Surface glow_surf = Surface::with_alpha(w, h);
    const PointF lp1(x1 - min_x + margen, y1 - min_y + margen);
    const PointF lp2(x2 - min_x + margen, y2 - min_y + margen);
    draw_line(glow_surf, color.with_alpha(15), lp1, lp2, base_width + 14);
    draw_line(glow_surf, color.with_alpha(255), lp1, lp2, base_width);
    surf.blit(glow_surf, min_x - margen, min_y - margen);
}

void dibujar_muro_neon(Surface& surf, const Mapa& mapa, int f, int c, int x, int y) {
    if (mapa[f][c] != 0) return;
    const int rows = int(mapa.size()), cols = int(mapa[0].size());
    const Color color(0, 200, 255);
    const int grosor = 2;
    const int x0 = x, y0 = y, x1 = x + TILE_SIZE, y1 = y + TILE_SIZE;
    const bool U = f > 0 && mapa[f - 1][c] == 1;
    const bool D = f < rows - 1 && mapa[f + 1][c] == 1;
    const bool L = c > 0 && mapa[f][c - 1] == 1;
    const bool R = c < cols - 1 && mapa[f][c + 1] == 1;
    if (U) draw_glow_line(surf, color, {x0, y0}, {x1, y0}, grosor);
    if (D) draw_glow_line(surf, color, {x0, y1}, {x1, y1}, grosor);
    if (L) draw_glow_line(surf, color, {x0, y0}, {x0, y1}, grosor);
    if (R) draw_glow_line(surf, color, {x1, y0}, {x1, y1}, grosor);
}
