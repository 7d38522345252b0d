// Scene "play": the composed display after --frames K frames of a game started on --level N,
// on a display of --size WxH. --keys scripts the held arrows frame by frame: comma-separated
// runs such as "R40,D25,RD10,-5" (U, D, L, R held together, "-" for none, then a frame count);
// after the script no key is held.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string>
#include "core/arranque.h"
#include "core/bucle.h"
#include "core/flujo.h"
#include "core/pantallas.h"
#include "core/sonidos_partida.h"
#include "display/ventana.h"
#include "modelo/estado.h"
#include "pantalla_sin_ventana.h"
#include "platform/display.h"
#include "platform/events.h"
#include "registro.h"

namespace {

// The held keys of each scripted frame; false on a malformed run.
bool leer_teclas(const std::string& texto, std::vector<ScriptFrame>& frames) {
    size_t i = 0;
    while (i < texto.size()) {
        std::set<int32_t> held;
        for (; i < texto.size() && !std::isdigit(static_cast<unsigned char>(texto[i])); ++i) {
            switch (std::toupper(static_cast<unsigned char>(texto[i]))) {
            case 'U': held.insert(KEY_UP); break;
            case 'D': held.insert(KEY_DOWN); break;
            case 'L': held.insert(KEY_LEFT); break;
            case 'R': held.insert(KEY_RIGHT); break;
            case '-': break;
            default: return false;
            }
        }
        size_t fin = i;
        while (fin < texto.size() && std::isdigit(static_cast<unsigned char>(texto[fin]))) ++fin;
        if (fin == i) return false;
        const int n = std::atoi(texto.substr(i, fin - i).c_str());
        for (int k = 0; k < n; ++k) frames.push_back(ScriptFrame{{}, held});
        i = fin;
        if (i < texto.size() && texto[i] == ',') ++i;
    }
    return true;
}

Surface escena_juego(const SnapshotArgs& a) {
    std::vector<ScriptFrame> frames;
    if (!leer_teclas(a.keys, frames)) {
        std::fprintf(stderr, "bad --keys \"%s\": runs like R40,D25,RD10,-5\n", a.keys.c_str());
        return Surface();
    }
    if (a.level < 1) {
        std::fprintf(stderr, "--level must be 1 or more\n");
        return Surface();
    }
    // The picture is play's: the screens that wait for a key pass at once, a lost game starts
    // again. A death still plays out (it waits for nothing) and reads frames of its own.
    pantallas.pantalla_resumen = [](int, int, int) {};
    pantallas.pantalla_mensaje_enhorabuena = [](int) {};
    pantallas.pedir_iniciales = [](bool) { return std::string("AAA"); };
    pantallas.pantalla_titulo = [] { return iniciar_partida(); };
    frames.resize(frames.size() + size_t(a.frames) + 100000);
    iniciar_sdl();
    abrir_audio();
    abrir_fuentes_juego();
    init_render();
    static Surface pantalla;
    pantalla = Surface::opaque(a.width, a.height);
    usar_como_pantalla(pantalla);
    script_input(frames);
    iniciar_partida_en(a.level);
    estado = "SEMBRANDO";
    clock_juego.restart();
    for (int k = 0; k < a.frames; ++k) {
        frame_principal();
        screen = &pantalla;  // a screen of the game may have fetched the window again
    }
    if (a.frames == 0) {
        avanzar_frame();
        render_final();
    }
    end_script();
    return pantalla.copy();
}

RegistrarEscena juego_escena("play", escena_juego);

}  // namespace
