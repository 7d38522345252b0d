// Neon walls and glow lines.
#include "display/neon.h"
#include <algorithm>
#include <vector>
#include "modelo/config.h"
#include "platform/draw.h"

namespace {
// A glow line drawn on its own scratch surface depends only on its shape and colour, and the
// walls' lines come in two shapes: each is drawn once and kept.
struct Estampa {
    uint32_t color;
    // Endpoints inside the stamp, margin included, in the order given: the same line with its ends
    // swapped gets a stamp of its own.
    int ax, ay, bx, by, ancho;
    Surface s;
};

// Finds the stamp by linear search and draws it on a miss. The reference points into the vector,
// so use it before the next call, which may erase or reallocate.
const Surface& estampa(Color color, int ax, int ay, int bx, int by, int base_width) {
    static std::vector<Estampa> hechas;
    for (const Estampa& e : hechas)
        if (e.color == color.argb() && e.ax == ax && e.ay == ay && e.bx == bx && e.by == by && e.ancho == base_width)
            return e.s;
    // At eight stamps the one added first goes, however often it was used.
    if (hechas.size() >= 8) hechas.erase(hechas.begin());
    const int margen = base_width + 20;
    Surface glow_surf = Surface::with_alpha(std::max(ax, bx) + margen, std::max(ay, by) + margen);
    const PointF lp1(ax, ay), lp2(bx, by);
    // The wide halo goes down first so that the core lies on top of it.
    draw_line(glow_surf, color.with_alpha(15), lp1, lp2, base_width + 14);
    draw_line(glow_surf, color.with_alpha(255), lp1, lp2, base_width);
    hechas.push_back(Estampa{color.argb(), ax, ay, bx, by, base_width, std::move(glow_surf)});
    return hechas.back().s;
}
}  // namespace

void draw_glow_line(Surface& surf, Color color, std::pair<int, int> p1, std::pair<int, int> p2, int base_width) {
    auto [x1, y1] = p1;
    auto [x2, y2] = p2;
    const int min_x = std::min(x1, x2), min_y = std::min(y1, y2);
    const int margen = base_width + 20;
    // Subtracting the minimum makes the stamp independent of position: (100, 50) to (128, 50) at
    // width 2 has margin 22, is looked up as (22, 22) to (50, 22) and is blitted at (78, 28).
    const Surface& glow = estampa(color, x1 - min_x + margen, y1 - min_y + margen, x2 - min_x + margen,
                                  y2 - min_y + margen, base_width);
    surf.blit(glow, min_x - margen, min_y - margen);
}

void dibujar_muro_neon(Surface& surf, const Mapa& mapa, int f, int c, int x, int y) {
    if (mapa[f][c] != 0) return;
    const int rows = int(mapa.size()), cols = int(mapa[0].size());
    const Color color(0, 200, 255);
    const int grosor = 2;
    const int x0 = x, y0 = y, x1 = x + TILE_SIZE, y1 = y + TILE_SIZE;
    // The bounds test comes first, so the index stays inside the grid; only a neighbour of exactly
    // 1 gets a line.
    const bool U = f > 0 && mapa[f - 1][c] == 1;
    const bool D = f < rows - 1 && mapa[f + 1][c] == 1;
    const bool L = c > 0 && mapa[f][c - 1] == 1;
    const bool R = c < cols - 1 && mapa[f][c + 1] == 1;
    if (U) draw_glow_line(surf, color, {x0, y0}, {x1, y0}, grosor);
    if (D) draw_glow_line(surf, color, {x0, y1}, {x1, y1}, grosor);
    if (L) draw_glow_line(surf, color, {x0, y0}, {x0, y1}, grosor);
    if (R) draw_glow_line(surf, color, {x1, y0}, {x1, y1}, grosor);
}
