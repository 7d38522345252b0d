// One title frame (the attract step, the lattice, the figures, the lettering, the scaling onto
// the display and, when it shows, the high-score panel; not the showing of the display) on
// full-screen displays of 1920x1080 and 3840x2160. Goals: medians of 3 ms and 8 ms.
#include <cstdio>
#include <memory>
#include "core/sonidos_partida.h"
#include "display/ventana.h"
#include "modelo/highscores.h"
#include "pantalla_sin_ventana.h"
#include "platform/display.h"
#include "platform/random.h"
#include "registro.h"
#include "sound/sonido.h"
#include "title/pantalla_titulo.h"

namespace {

std::unique_ptr<VisitaTitulo> visita;
Surface pantalla;

void preparar(int w, int h, bool panel) {
    if (!audio_abierto()) {
        iniciar_sdl();
        abrir_audio();
        preparar_sonidos();
        init_render();
    }
    pantalla = Surface::opaque(w, h);
    usar_como_pantalla(pantalla);
    seed_random(11);
    HIGHSCORES.clear();
    for (int i = 0; i < 10; ++i) HIGHSCORES.push_back({"ABC", 100000 - i * 7000, 20 - i, "NORMAL"});
    visita.reset();
    visita = std::make_unique<VisitaTitulo>("musica_portada.mp3");
    visita->mostrar_hs = panel;
}

void registrar(int w, int h, bool panel, double limite) {
    const std::string nombre = "title frame " + std::to_string(w) + "x" + std::to_string(h) +
                               (panel ? " with the high-score panel" : "");
    bench_cases().push_back(BenchCase{
        nombre, [=] { preparar(w, h, panel); },
        [] {
            // Ten seconds of frames: the rabbit comes and goes, the collector sweeps.
            visita->dt = 1.0 / 60;
            visita->t_global += visita->dt;
            visita->animar_y_dibujar();
        },
        600,
        [limite](double ms) {
            if (limite > 0) std::printf("  goal: under %.0f ms %s\n", limite, ms <= limite ? "ok" : "MISSED");
        }});
}

const bool registrado = [] {
    registrar(1920, 1080, false, 3);
    registrar(3840, 2160, false, 8);
    registrar(1920, 1080, true, 0);
    registrar(3840, 2160, true, 0);
    return true;
}();

}  // namespace
