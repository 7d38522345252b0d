// Composition of a frame onto full-screen displays, and painting a big level's picture.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>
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

// The level set-up makes the three surfaces, then the painters fill them: timed apart, since
// the making is the maze's and the painting the display's.
void hacer_superficies() {
    const int w = COLS * TILE_SIZE, h = FILAS * TILE_SIZE;
    surface_mapa = Surface();
    surface_mapa = Surface::opaque(w, h);
    texture_suelo = Surface::opaque(w, h);
    texture_muro = Surface::opaque(w, h);
}

void pintar_nivel(int n, double limite) {
    auto preparar = [n] {
        regenerar_nivel(n);
        std::printf("  level %d: %dx%d cells\n", n, COLS, FILAS);
    };
    bench_cases().push_back(BenchCase{
        "making level " + std::to_string(n) + "'s three surfaces (the maze's part)", preparar,
        [] {
            hacer_superficies();
            liberar_texturas();
        },
        10, nullptr});
    // The harness times making and painting together; the painting alone is timed here.
    auto tiempos = std::make_shared<std::vector<double>>();
    bench_cases().push_back(BenchCase{
        "making and painting level " + std::to_string(n) + "'s picture", preparar,
        [n, tiempos] {
            hacer_superficies();
            auto t0 = std::chrono::steady_clock::now();
            generar_textura_suelo(n);
            generar_textura_muro(n);
            dibujar_escenario(MAPA, n);
            liberar_texturas();
            auto t1 = std::chrono::steady_clock::now();
            tiempos->push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        },
        10, [=](double) {
            std::sort(tiempos->begin(), tiempos->end());
            double ms = (*tiempos)[tiempos->size() / 2];
            std::printf("  painting alone: %.3f ms (median)\n", ms);
            objetivo(ms, limite);
        }});
}

struct Registro {
    Registro() {
        componer(1920, 1080, 2);
        componer(3840, 2160, 6);
        pintar_nivel(99, 150);
    }
} registro;

}  // namespace
