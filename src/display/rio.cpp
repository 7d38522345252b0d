// River wall tiles.
#include "display/rio.h"
#include <algorithm>
#include "modelo/config.h"
#include "platform/draw.h"
#include "platform/random.h"

namespace {
// The black ring's box of a stone.
Rect caja(const PiedrasRio::Piedra& p) { return Rect{p.x - 1, p.y - 1, p.w + 2, p.h + 2}; }
}  // namespace

// Places stones by rejection: a box that overlaps an earlier one is dropped and a new one drawn.
// The first try has nothing to hit, so at least one stone is placed.
PiedrasRio tirar_piedras_rio(TiradasSeguidas& t) {
    static const std::vector<Color> colores_base{{245, 245, 245}, {200, 200, 200}, {150, 150, 150}};
    const int margen = TILE_SIZE / 6;
    PiedrasRio res;
    int intentos = 0;
    while (res.n < 3 && intentos < 200) {
        ++intentos;
        int rx = t.rand_int(TILE_SIZE / 5, TILE_SIZE / 3);
        int ry = t.rand_int(TILE_SIZE / 5, TILE_SIZE / 3);
        // The upper bound depends on the size just drawn: in a 28-pixel tile the margin is 4, so a
        // stone 9 wide starts at 15 at most and ends inside the tile with its ring.
        int cx = t.rand_int(margen, TILE_SIZE - rx - margen);
        int cy = t.rand_int(margen, TILE_SIZE - ry - margen);
        const Rect rect{cx - 1, cy - 1, rx + 2, ry + 2};
        const auto puestas = res.piedras.begin() + res.n;
        if (std::any_of(res.piedras.begin(), puestas, [&](const auto& p) { return se_solapan(rect, caja(p)); }))
            continue;
        // Colour and tone are drawn only for a stone that is kept; drawing them before the overlap
        // test would change every draw after a rejection.
        const Color& base_color = t.rand_choice(colores_base);
        int tono = t.rand_int(-50, 50);
        // One tone shifts all three channels, so grey stays grey: 245 with tone 50 is held at 255.
        auto ch = [&](int v) { return uint8_t(std::clamp(v + tono, 0, 255)); };
        res.piedras[res.n++] = PiedrasRio::Piedra{uint8_t(cx), uint8_t(cy), uint8_t(rx), uint8_t(ry),
                                                  ch(base_color.r), ch(base_color.g), ch(base_color.b)};
    }
    return res;
}

void pintar_tile_rio(Surface& tile, const PiedrasRio& p) {
    tile.fill(TEMAS[TEMA_RIO].suelo.with_alpha(255));
    for (int i = 0; i < p.n; ++i) {
        const auto& k = p.piedras[size_t(i)];
        const Rect r = caja(k);
        // The black ellipse goes first; the stone then covers all but its rim.
        draw_ellipse(tile, NEGRO, RectF(r.x, r.y, r.w, r.h));
        draw_ellipse(tile, Color(k.r, k.g, k.b), RectF(k.x, k.y, k.w, k.h));
    }
}

Surface generar_tile_rio(std::vector<Rect>* salida) {
    PiedrasRio p;
    tiradas_seguidas([&](TiradasSeguidas& t) { p = tirar_piedras_rio(t); });
    Surface tile = Surface::with_alpha(TILE_SIZE, TILE_SIZE);
    pintar_tile_rio(tile, p);
    if (salida) {
        salida->clear();
        for (int i = 0; i < p.n; ++i) salida->push_back(caja(p.piedras[size_t(i)]));
    }
    return tile;
}
