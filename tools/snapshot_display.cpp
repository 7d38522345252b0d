// Scenes "level" (a level's picture: --level N, whole, or with --crop the 896x672 at the
// top-left, or with --zoom X,Y the 112x84 pixels at (X, Y) magnified eight times; the whole
// picture of a far level takes its full size in memory) and "compose" (a frame composed onto a display of --size WxH; --frames K shakes).
#include <cstdio>
#include <string>
#include "display/escenario.h"
#include "display/ventana.h"
#include "maze/mapa.h"
#include "maze/nivel.h"
#include "modelo/config.h"
#include "modelo/estado.h"
#include "pantalla_sin_ventana.h"
#include "platform/draw.h"
#include "registro.h"

namespace {

bool tiene(const SnapshotArgs& a, const std::string& k) {
    for (const auto& e : a.extra)
        if (e == k) return true;
    return false;
}

// Each pixel of r as an 8x8 block, to look at single pixels.
Surface lupa(const Surface& s, Rect r) {
    Surface out = Surface::opaque(r.w * 8, r.h * 8);
    for (int y = 0; y < out.h(); ++y)
        for (int x = 0; x < out.w(); ++x) out.set(x, y, s.get(r.x + x / 8, r.y + y / 8));
    return out;
}

// The picture as the level set-up readies it, read through the one copy every reader uses.
Surface vista_nivel(int nivel, Rect r) {
    regenerar_nivel(nivel);
    preparar_escenario(MAPA, nivel);
    Surface s = Surface::opaque(r.w, r.h);
    copiar_vista_mapa(s, r.x, r.y);
    return s;
}

Surface escena_nivel(const SnapshotArgs& a) {
    if (tiene(a, "--crop")) return vista_nivel(a.level, Rect{0, 0, GAME_W, GAME_H});
    for (size_t i = 0; i + 1 < a.extra.size(); ++i) {
        int x = 0, y = 0;
        if (a.extra[i] == "--zoom" && std::sscanf(a.extra[i + 1].c_str(), "%d,%d", &x, &y) == 2)
            return lupa(vista_nivel(a.level, Rect{x, y, 112, 84}), Rect{0, 0, 112, 84});
    }
    const auto [cols, filas] = get_map_size(a.level);
    return vista_nivel(a.level, Rect{0, 0, cols * TILE_SIZE, filas * TILE_SIZE});
}

Surface escena_composicion(const SnapshotArgs& a) {
    surface_game = vista_nivel(a.level, Rect{0, 0, GAME_W, GAME_H});
    surface_hud = Surface::opaque(HUD_W, GAME_H);
    if (es_bonus(a.level)) dibujar_barrido_bonus(surface_game, 0, 0);
    surface_hud.fill(Color(30, 30, 40));
    for (int y = 0; y < GAME_H; y += 48)
        draw_rect(surface_hud, Color(200, 200, 60), RectF{8, double(y + 8), double(HUD_W - 16), 32}, 2, 6);
    Surface pantalla = Surface::opaque(a.width, a.height);
    pantalla.fill(Color(255, 0, 255));  // any of it left showing would be a fault
    usar_como_pantalla(pantalla);
    TEMBLOR_FRAMES = a.frames;
    render_final();
    screen = nullptr;
    return pantalla;
}

RegistrarEscena nivel_escena("level", escena_nivel);
RegistrarEscena composicion_escena("compose", escena_composicion);

}  // namespace
