// One frame of play (the step, the camera, the game view and the panel, without the
// composition onto the display) on levels 1, 60 and 300 while the collector cleans and the rats
// chase it. The goal is a median under 1 ms each.
#include <cstdio>
#include <memory>
#include "actors/recogedor.h"
#include "core/arranque.h"
#include "core/bucle.h"
#include "core/flujo.h"
#include "core/sonidos_partida.h"
#include "display/ventana.h"
#include "modelo/estado.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/events.h"
#include "platform/random.h"
#include "registro.h"

namespace {

// Sowing done and cleaning under way: a few seconds of play, walking right then down.
void preparar(int n) {
    static const bool listo = [] {
        iniciar_sdl();
        abrir_audio();
        abrir_fuentes_juego();
        init_render();
        return true;
    }();
    (void)listo;
    static std::unique_ptr<VirtualClock> reloj;
    reloj.reset();  // the old clock uninstalls itself when it goes
    reloj = std::make_unique<VirtualClock>();
    seed_random(3);
    script_input(std::vector<ScriptFrame>(100000));
    iniciar_partida_en(n);
    estado = "SEMBRANDO";
    clock_juego.restart();
    while (estado == "SEMBRANDO") avanzar_frame();
    std::vector<ScriptFrame> paseo(240);
    for (size_t i = 0; i < paseo.size(); ++i) paseo[i].held = {i < 120 ? KEY_RIGHT : KEY_DOWN};
    script_input(paseo);
    script_append(std::vector<ScriptFrame>(100000));
    for (size_t i = 0; i < paseo.size(); ++i) {
        recogedor->invulnerable = 1000;
        avanzar_frame();
    }
}

void registrar(int n) {
    const std::string nombre = "one frame of play, level " + std::to_string(n);
    bench_cases().push_back(BenchCase{
        nombre, [n] { preparar(n); },
        [] {
            recogedor->invulnerable = 1000;  // a death would time its animation, not play
            avanzar_frame();
        },
        200,
        [nombre](double ms) {
            if (ms >= 1.0) std::printf("  %s: over its 1 ms goal\n", nombre.c_str());
        }});
}

struct Registro {
    Registro() {
        registrar(1);
        registrar(60);
        registrar(300);
    }
} registro;

}  // namespace
