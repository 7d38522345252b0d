// Window, composition of a frame and outlined text.
#include "display/ventana.h"
#include <algorithm>
#include <vector>
#include "modelo/estado.h"
#include "platform/display.h"
#include "platform/numeric.h"
#include "platform/random.h"
#include "platform/reposo.h"

namespace {
// Black everywhere but under the two copies, which are scaled straight onto the display:
// the same picture as clearing first, without writing the covered pixels twice.
void negro_alrededor(Surface& pantalla, Rect juego, Rect panel) {
    const int sw = pantalla.w(), sh = pantalla.h();
    auto franja = [&](int x0, int x1, int y0, int y1) {
        if (x1 > x0 && y1 > y0) pantalla.fill(NEGRO, Rect{x0, y0, x1 - x0, y1 - y0});
    };
    franja(0, juego.x, 0, sh);
    franja(panel.x + panel.w, sw, 0, sh);
    franja(juego.x, juego.x + juego.w, 0, juego.y);
    franja(juego.x, juego.x + juego.w, juego.y + juego.h, sh);
    franja(panel.x, panel.x + panel.w, 0, panel.y);
    franja(panel.x, panel.x + panel.w, panel.y + panel.h, sh);
}
// Scales the changed parts of the picture and gives where they landed; past half of it, one
// whole scale costs less than the parts' overlapping edges.
std::vector<Rect> escalar_cambios(const Surface& imagen, const std::vector<Rect>& partes, Surface& pantalla, Rect r) {
    int64_t area = 0;
    for (const Rect& p : partes) area += int64_t(p.w) * p.h;
    if (2 * area > int64_t(imagen.w()) * imagen.h()) {
        smooth_scale_onto(imagen, pantalla, r);
        return {r};
    }
    std::vector<Rect> puestos;
    for (const Rect& p : partes) puestos.push_back(smooth_scale_part_onto(imagen, pantalla, r, p));
    return puestos;
}
}  // namespace

Surface& pantalla_actual() {
    Surface& real = superficie_pantalla();
    if (!screen) screen = &real;
    if (screen == &real && real.sdl()) {
        SCREEN_W = real.w();
        SCREEN_H = real.h();
    }
    return *screen;
}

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

namespace {
std::pair<int, int> temblor_mostrado;  // the shake of the frame composed last

// The game view and the panel on a full-screen display of sw x sh, shaken by (dx, dy).
Composicion cajas(int sw, int sh, int dx, int dy) {
    const Composicion k = calcular_composicion(sw, sh);
    return {Rect{k.juego.x + dx, k.juego.y + dy, k.juego.w, k.juego.h},
            Rect{k.panel.x + dx, k.panel.y + dy, k.panel.w, k.panel.h}};
}

void componer_entero(Surface& pantalla, int dx, int dy) {
    if (!fullscreen) {
        pantalla.blit(surface_game, dx, dy);
        pantalla.blit(surface_hud, GAME_W + dx, dy);
        return;
    }
    const Composicion k = cajas(pantalla.w(), pantalla.h(), dx, dy);
    negro_alrededor(pantalla, k.juego, k.panel);
    smooth_scale_onto(surface_game, pantalla, k.juego);
    smooth_scale_onto(surface_hud, pantalla, k.panel);
}

void recomponer_cuadro(Surface& pantalla) { componer_entero(pantalla, temblor_mostrado.first, temblor_mostrado.second); }
}  // namespace

void init_render() {
    fullscreen = false;
    abrir_ventana(SCREEN_W, SCREEN_H);
    screen = &superficie_pantalla();
    pantalla_actual();
    surface_game = Surface::opaque(GAME_W, GAME_H);
    surface_hud = Surface::opaque(HUD_W, GAME_H);
    fondo_pantalla = recomponer_cuadro;  // what a pause or the game over lies on
}

void toggle_fullscreen() {
    fullscreen = !fullscreen;
    if (fullscreen) poner_pantalla_completa(true);
    else abrir_ventana(GAME_W + HUD_W, GAME_H);
    screen = &superficie_pantalla();
    pantalla_actual();
    mostrar_cursor(!fullscreen);
}

std::pair<int, int> paso_temblor() {
    if (TEMBLOR_FRAMES <= 0) return {0, 0};
    --TEMBLOR_FRAMES;
    int dx = rand_int(-6, 6);
    int dy = rand_int(-6, 6);
    return {dx, dy};
}

namespace {
uint64_t fondo_en = 0;  // the display surface the picture behind was laid on last
}  // namespace

void fondo_puesto(const Surface& pantalla) { fondo_en = pantalla.serie(); }

void dibujar_fondo(Surface& pantalla) {
    if (fondo_pantalla) fondo_pantalla(pantalla);
    else pantalla.fill(NEGRO);
    fondo_puesto(pantalla);
}

void reponer_fondo(Surface& pantalla) {
    if (&pantalla == &superficie_pantalla() && pantalla.serie() != fondo_en) dibujar_fondo(pantalla);
}

void render_final() {
    auto [dx, dy] = paso_temblor();
    temblor_mostrado = {dx, dy};
    Surface& pantalla = pantalla_actual();
    if (!fullscreen) {
        componer_entero(pantalla, dx, dy);
        fondo_puesto(pantalla);  // before it is shown: showing may fetch a new surface
        mostrar_pantalla();
        return;
    }
    const Composicion k = cajas(SCREEN_W, SCREEN_H, dx, dy);
    const Rect juego = k.juego, panel = k.panel;
    // Play shows frame after frame on the window with nothing else drawn between. Unless the
    // picture moved or another frame was shown, the black around it is still there, so is the
    // scaled panel while its own pixels stay the same, and of the view only what changed is
    // scaled again (all of it, without looking, when the camera moved); only what was laid
    // again is given to the window system.
    static struct {
        unsigned cambios = ~0u;
        Rect juego, panel;
        int camara_x = 0, camara_y = 0;
        Reposo vista, hud;  // surface_game and surface_hud as they were last scaled
    } ultimo;
    const bool ventana = &pantalla == &superficie_pantalla();
    const bool quieta = ventana && ultimo.cambios == cambios_de_pantalla() && ultimo.juego == juego &&
                        ultimo.panel == panel;
    const bool hud_igual = ultimo.hud.sin_cambios(surface_hud, Rect{0, 0, surface_hud.w(), surface_hud.h()});
    const bool camara = int(off_x) != ultimo.camara_x || int(off_y) != ultimo.camara_y;
    if (!quieta) negro_alrededor(pantalla, juego, panel);
    if (!quieta || camara) ultimo.vista.olvidar();
    const std::vector<Rect> cambiado = camara ? std::vector<Rect>{Rect{0, 0, surface_game.w(), surface_game.h()}}
                                              : ultimo.vista.cambios(surface_game);
    std::vector<Rect> puestos = escalar_cambios(surface_game, cambiado, pantalla, juego);
    if (!quieta || !hud_igual) {
        smooth_scale_onto(surface_hud, pantalla, panel);
        puestos.push_back(panel);
    }
    fondo_puesto(pantalla);
    if (quieta) mostrar_partes(puestos);
    else mostrar_pantalla();
    ultimo.cambios = ventana ? cambios_de_pantalla() : ~0u;
    ultimo.juego = juego;
    ultimo.panel = panel;
    ultimo.camara_x = int(off_x);
    ultimo.camara_y = int(off_y);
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
