// Window, composition of a frame and outlined text.
#include "display/ventana.h"
#include <algorithm>
#include "core/estado.h"
#include "platform/display.h"
#include "platform/numeric.h"
#include "platform/random.h"

namespace {
// The scaled copies are kept between frames so that a frame allocates nothing.
Surface scaled_game, scaled_hud;

void escalar_en(const Surface& src, Surface& dst, int w, int h) {
    if (!dst || dst.w() != w || dst.h() != h) dst = Surface::opaque(w, h);
    smooth_scale_into(src, dst);
}
}  // namespace

Composicion calcular_composicion(int sw, int sh) {
    double scale_hud = double(sh) / GAME_H;
    int scaled_hud_w = to_pixel(HUD_W * scale_hud);
    int scaled_hud_h = sh;
    int available_game_w = sw - scaled_hud_w;
    double scale_game_w = double(available_game_w) / GAME_W;
    double scale_game_h = double(sh) / GAME_H;
    double scale_game = std::max(0.0, std::min(scale_game_w, scale_game_h));
    int scaled_game_w = to_pixel(GAME_W * scale_game);
    int scaled_game_h = to_pixel(GAME_H * scale_game);
    int total_w = scaled_game_w + scaled_hud_w;
    int offset_x = int(floordiv(int64_t(sw) - total_w, int64_t(2)));
    int game_y = int(floordiv(int64_t(sh) - scaled_game_h, int64_t(2)));
    return Composicion{Rect{offset_x, game_y, scaled_game_w, scaled_game_h},
                       Rect{offset_x + scaled_game_w, 0, scaled_hud_w, scaled_hud_h}};
}

void init_render() {
    fullscreen = false;
    abrir_ventana(SCREEN_W, SCREEN_H);
    screen = &superficie_pantalla();
    surface_game = Surface::opaque(GAME_W, GAME_H);
    surface_hud = Surface::opaque(HUD_W, GAME_H);
}

void toggle_fullscreen() {
    fullscreen = !fullscreen;
    if (fullscreen) {
        poner_pantalla_completa(true);
        screen = &superficie_pantalla();
        SCREEN_W = screen->w();
        SCREEN_H = screen->h();
        mostrar_cursor(false);
    } else {
        SCREEN_W = GAME_W + HUD_W;
        SCREEN_H = GAME_H;
        abrir_ventana(SCREEN_W, SCREEN_H);
        screen = &superficie_pantalla();
        mostrar_cursor(true);
    }
}

std::pair<int, int> paso_temblor() {
    if (TEMBLOR_FRAMES <= 0) return {0, 0};
    --TEMBLOR_FRAMES;
    int dx = rand_int(-6, 6);
    int dy = rand_int(-6, 6);
    return {dx, dy};
}

void render_final() {
    auto [dx, dy] = paso_temblor();
    if (!screen) screen = &superficie_pantalla();
    Surface& pantalla = *screen;
    if (fullscreen) {
        Composicion k = calcular_composicion(SCREEN_W, SCREEN_H);
        pantalla.fill(NEGRO);
        if (k.juego.w > 0 && k.juego.h > 0) {
            escalar_en(surface_game, scaled_game, k.juego.w, k.juego.h);
            pantalla.blit(scaled_game, k.juego.x + dx, k.juego.y + dy);
        }
        if (k.panel.w > 0 && k.panel.h > 0) {
            escalar_en(surface_hud, scaled_hud, k.panel.w, k.panel.h);
            pantalla.blit(scaled_hud, k.panel.x + dx, k.panel.y + dy);
        }
    } else {
        pantalla.blit(surface_game, dx, dy);
        pantalla.blit(surface_hud, GAME_W + dx, dy);
    }
    mostrar_pantalla();
}

Surface texto_con_borde(const std::string& texto, Font* fuente, Color color_texto, Color color_borde) {
    Surface base = render_text(fuente, texto, color_texto);
    Surface sombra = render_text(fuente, texto, color_borde);
    Surface surf = Surface::with_alpha(base.w() + 6, base.h() + 6);
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (dx != 0 || dy != 0) surf.blit(sombra, 2 + dx, 2 + dy);
    surf.blit(base, 2, 2);
    return surf;
}
