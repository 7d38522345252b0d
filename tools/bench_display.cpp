// Composition of a frame onto full-screen displays, and a level's picture.
#include <libyuv/scale_argb.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <utility>
#include "display/escenario.h"
#include "display/ventana.h"
#include "maze/mapa.h"
#include "maze/nivel.h"
#include "modelo/config.h"
#include "modelo/estado.h"
#include "platform/display.h"
#include "registro.h"
#include "un_nucleo.h"

namespace {

void objetivo(double ms, double limite) {
    std::printf("  goal: under %g ms %s\n", limite, ms < limite ? "ok" : "MISSED");
}

// The game view and the panel side by side: the picture render_final scales.
Surface marco_entero() {
    Surface m = Surface::opaque(GAME_W + HUD_W, GAME_H);
    m.blit(surface_game, 0, 0);
    m.blit(surface_hud, GAME_W, 0);
    return m;
}

// One frame of play with the camera moving, so all of the view is scaled again: the view is
// another picture every frame (the same pattern moved 3 px).
void cuadro_movido() {
    off_x = off_x == 0 ? 3 : 0;
    static Surface otra;
    if (otra.w() != surface_game.w() || otra.h() != surface_game.h()) {
        otra = Surface::opaque(surface_game.w(), surface_game.h());
        otra.blit(surface_game, 3, 2);
    }
    std::swap(surface_game, otra);
    render_final();
}

// One frame of play with the camera still: only a sprite-sized box of the view changed.
void cuadro_quieto() {
    off_x = 0;
    static int paso = 0;
    paso = (paso + 1) % 100;
    for (int y = 300; y < 340; ++y)
        for (int x = 0; x < 40; ++x) surface_game.set(400 + paso + x, y, Color(uint8_t(x * 6), uint8_t(paso), 50));
    render_final();
}

// render_final against libyuv's own bilinear scale of the same picture to the same size, in
// processor time with the whole process on one core: what the composition costs beyond the
// scaling itself.
void frente_a_libyuv(int w, int h) {
    const Composicion k = calcular_composicion(w, h);
    const int dw = k.juego.w + k.panel.w, dh = k.panel.h;
    const Surface fuente = marco_entero();
    Surface destino = Surface::opaque(dw, dh);
    const UnNucleo pin;
    const double propio = time_case(BenchCase{"", nullptr, cuadro_movido, 60, nullptr}).cpu_ms;
    const double yuv = time_case(BenchCase{"", nullptr,
                                           [&] {
                                               libyuv::ARGBScale(reinterpret_cast<const uint8_t*>(fuente.row(0)),
                                                                 fuente.w() * 4, fuente.w(), fuente.h(),
                                                                 reinterpret_cast<uint8_t*>(destino.row(0)), dw * 4,
                                                                 dw, dh, libyuv::kFilterBilinear);
                                           },
                                           60, nullptr})
                           .cpu_ms;
    std::printf("  CPU on core %d: render_final %.3f ms, libyuv ARGBScale %dx%d -> %dx%d %.3f ms: %.2fx "
                "(goal: at most 1.5x) %s\n",
                pin.nucleo(), propio, fuente.w(), fuente.h(), dw, dh, yuv, propio / yuv,
                propio <= 1.5 * yuv ? "ok" : "MISSED");
}

void componer(int w, int h, double limite) {
    auto preparar = [=] {
        // Composed onto the window's own surface, as in play, where the black around the
        // picture stays from frame to frame.
        iniciar_sdl();
        abrir_ventana(w, h);
        surface_game = Surface::opaque(GAME_W, GAME_H);
        surface_hud = Surface::opaque(HUD_W, GAME_H);
        for (int y = 0; y < GAME_H; ++y)
            for (int x = 0; x < GAME_W; ++x) surface_game.set(x, y, Color(x % 256, y % 256, (x ^ y) % 256));
        surface_hud.fill(Color(30, 30, 40));
        screen = &superficie_pantalla();
        SCREEN_W = w;
        SCREEN_H = h;
        fullscreen = true;
        render_final();
    };
    const std::string tam = std::to_string(w) + "x" + std::to_string(h);
    bench_cases().push_back(BenchCase{"render_final full screen " + tam + ", the camera moving", preparar,
                                      cuadro_movido, 60, [=](double ms) {
                                          objetivo(ms, limite);
                                          frente_a_libyuv(w, h);
                                      }});
    bench_cases().push_back(BenchCase{"render_final full screen " + tam + ", the camera still and a 40x40 box changed",
                                      preparar, cuadro_quieto, 60, nullptr});
}

// A level's picture: readying it (the random draws of its textures and river tiles), the
// first view (every block under it painted), and a view that scrolls across the maze as the
// collector walks, painting the blocks it reaches and copying from the kept ones.
void pintar_nivel(int n, double limite_primera) {
    auto preparar = [n] {
        regenerar_nivel(n);
        std::printf("  level %d: %dx%d cells\n", n, COLS, FILAS);
    };
    auto vista = std::make_shared<Surface>();
    bench_cases().push_back(BenchCase{
        "level " + std::to_string(n) + "'s picture: readied and its first view painted", preparar,
        [n, vista] {
            preparar_escenario(MAPA, n);
            *vista = Surface::opaque(GAME_W, GAME_H);
            copiar_vista_mapa(*vista, COLS * TILE_SIZE / 2, FILAS * TILE_SIZE / 2);
        },
        10, [=](double ms) { objetivo(ms, limite_primera); }});
    auto paso = std::make_shared<int>(0);
    auto peor = std::make_shared<double>(0);
    bench_cases().push_back(BenchCase{
        "level " + std::to_string(n) + "'s view scrolling 3 px a frame", [n, vista, paso, peor] {
            regenerar_nivel(n);
            preparar_escenario(MAPA, n);
            *vista = Surface::opaque(GAME_W, GAME_H);
            *paso = 0;
            *peor = 0;
        },
        [vista, paso, peor] {
            const int x = (*paso * 3) % (COLS * TILE_SIZE - GAME_W), y = (*paso * 2) % (FILAS * TILE_SIZE - GAME_H);
            ++*paso;
            const auto t0 = std::chrono::steady_clock::now();
            copiar_vista_mapa(*vista, x, y);
            *peor = std::max(*peor, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        },
        600, [=](double ms) {
            std::printf("  slowest frame (new blocks painted): %.3f ms\n", *peor);
            objetivo(ms, 0.3);
        }});
}

struct Registro {
    Registro() {
        componer(1920, 1080, 2);
        componer(3840, 2160, 6);
        pintar_nivel(99, 20);
        pintar_nivel(200, 50);
        pintar_nivel(300, 50);
    }
} registro;

}  // namespace
