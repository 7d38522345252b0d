// River wall tiles.
#include "display/rio.h"
#include <algorithm>
#include <array>
#include "core/config.h"
#include "platform/draw.h"
#include "platform/random.h"

namespace {
bool se_solapan(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}
}  // namespace

Surface generar_tile_rio(std::vector<Rect>* salida) {
    static const std::vector<Color> colores_base{{245, 245, 245}, {200, 200, 200}, {150, 150, 150}};
    const Color base = TEMAS[TEMA_RIO].suelo;
    Surface tile = Surface::with_alpha(TILE_SIZE, TILE_SIZE);
    tile.fill(base.with_alpha(255));
    const int margen = TILE_SIZE / 6;
    std::vector<Rect> piedras;
    int intentos = 0;
    while (piedras.size() < 3 && intentos < 200) {
        ++intentos;
        int rx = rand_int(TILE_SIZE / 5, TILE_SIZE / 3);
        int ry = rand_int(TILE_SIZE / 5, TILE_SIZE / 3);
        int cx = rand_int(margen, TILE_SIZE - rx - margen);
        int cy = rand_int(margen, TILE_SIZE - ry - margen);
        Rect rect{cx - 1, cy - 1, rx + 2, ry + 2};
        if (std::any_of(piedras.begin(), piedras.end(), [&](const Rect& p) { return se_solapan(rect, p); }))
            continue;
        piedras.push_back(rect);
        const Color& base_color = rand_choice(colores_base);
        int tono = rand_int(-50, 50);
        auto ch = [&](int v) { return std::clamp(v + tono, 0, 255); };
        Color col(ch(base_color.r), ch(base_color.g), ch(base_color.b));
        draw_ellipse(tile, NEGRO, RectF(rect.x, rect.y, rect.w, rect.h));
        draw_ellipse(tile, col, RectF(cx, cy, rx, ry));
    }
    if (salida) *salida = piedras;
    return tile;
}
