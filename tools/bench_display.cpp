// Composition of a frame onto full-screen displays, and painting a big level's picture.
#include <cstdio>
#include <memory>
#include "core/config.h"
#include "display/escenario.h"
#include "display/texturas.h"
#include "display/ventana.h"
#include "maze/mapa.h"
#include "maze/nivel.h"
#include "registro.h"

namespace {

void objetivo(double ms, double limite) {
    std::printf("  goal: under %.0f ms %s\n", limite, ms < limite ? "ok" : "MISSED");
}

void componer(int w, int h, double limite) {
    auto pantalla = std::make_shared<Surface>();
    bench_cases().push_back(BenchCase{
        "render_final full screen " + std::to_string(w) + "x" + std::to_string(h),
        [=] {
            *pantalla = Surface::opaque(w, h);
            surface_game = Surface::opaque(GAME_W, GAME_H);
            surface_hud = Surface::opaque(HUD_W, GAME_H);
            for (int y = 0; y < GAME_H; ++y)
                for (int x = 0; x < GAME_W; ++x) surface_game.set(x, y, Color(x % 256, y % 256, (x ^ y) % 256));
            surface_hud.fill(Color(30, 30, 40));
            screen = pantalla.get();
            SCREEN_W = w;
            SCREEN_H = h;
            fullscreen = true;
            render_final();  // the first call makes the scaled surfaces
        },
        [] { render_final(); },
        60, [=](double ms) { objetivo(ms, limite); }});
}

void pintar_nivel(int n, double limite) {
    bench_cases().push_back(BenchCase{
        "painting level " + std::to_string(n) + "'s picture",
        [n] {
            regenerar_nivel(n);
            std::printf("  level %d: %dx%d cells\n", n, COLS, FILAS);
        },
        [n] {
            const int w = COLS * TILE_SIZE, h = FILAS * TILE_SIZE;
            surface_mapa = Surface();
            surface_mapa = Surface::opaque(w, h);
            texture_suelo = Surface::opaque(w, h);
            texture_muro = Surface::opaque(w, h);
            generar_textura_suelo(n);
            generar_textura_muro(n);
            dibujar_escenario(MAPA, n);
            liberar_texturas();
        },
        10, [=](double ms) { objetivo(ms, limite); }});
}

struct Registro {
    Registro() {
        componer(1920, 1080, 2);
        componer(3840, 2160, 6);
        pintar_nivel(99, 150);
    }
} registro;

}  // namespace
