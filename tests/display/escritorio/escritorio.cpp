// The real game on a real X server under a window manager, minimised and restored as a player
// would, for the desktop test (tests/display/escritorio_test.cpp):
//
//   DISPLAY=:N trusquelo-escritorio
//
// It goes from the title to play, then to the pause dialog, and on each screen: compares the X
// server's copy of the window with the window surface after every frame, minimises the window,
// looks whether it is mapped 0.2 s and 2 s later (0.5 s in the dialog), restores it as a task
// bar does and compares again, then covers part of it with another window and compares once that has gone. It prints
// one line per finding and "fin" at the end:
//
//   juego antes: 20 de 20 iguales
//   juego minimizada 0.2 s: sin mapear
//   juego minimizada 2 s: sin mapear
//   juego restaurada: 30 de 30 iguales
//   juego destapada: 20 de 20 iguales
//   pausa ...  (the same, and "pausa imagen: la de antes": the picture of a still screen comes back)
#include <SDL.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>
#include "arranque_guiado.h"
#include "core/arranque.h"
#include "core/pantallas.h"
#include "platform/display.h"
#include "platform/salida.h"
#include "ventana_x.h"

namespace {

using namespace guiado;
using Reloj = std::chrono::steady_clock;

// Whether the X server shows in the window exactly what the window surface holds.
bool iguales(const VentanaX& v) {
    Surface& s = superficie_pantalla();
    return iguales(v, s.row(0), s.sdl()->pitch, s.w(), s.h());
}

// The steps on one screen, a frame at a time.
struct Prueba {
    enum Fase { Antes, Minimizada, Restaurando, Restaurada, Tapada, Destapada } fase = Antes;
    int comparados = 0, buenos = 0;
    Reloj::time_point desde;
    bool visto_02 = false;
    std::vector<uint32_t> imagen;  // the window surface when it was minimised
    unsigned long tapa = 0;
    int frames_tapada = 0;
};
Prueba prueba;
int expuesta = 0;  // the frame whose events brought the last expose of the window
int frame_global = 0;

int al_exponer(void*, SDL_Event* e) {
    if (e->type == SDL_WINDOWEVENT && e->window.event == SDL_WINDOWEVENT_EXPOSED) expuesta = frame_global;
    return 1;
}

std::vector<uint32_t> imagen_de_pantalla() {
    Surface& s = superficie_pantalla();
    std::vector<uint32_t> px;
    for (int y = 0; y < s.h(); ++y)
        for (int x = 0; x < s.w(); ++x) px.push_back(s.row(y)[x] & 0xFFFFFFu);
    return px;
}

// Compares this frame, once the frame after the last expose has been shown (that one is shown
// whole; from then on the server's copy must follow); true, having said how many were equal,
// once `n` frames are compared.
bool comparar(const VentanaX& v, int n, const std::string& que) {
    if (frame_global > expuesta + 1 && mapeada(v)) {
        ++prueba.comparados;
        prueba.buenos += iguales(v);
    }
    if (prueba.comparados < n) return false;
    decir(que + ": " + std::to_string(prueba.buenos) + " de " + std::to_string(n) + " iguales");
    prueba.comparados = prueba.buenos = 0;
    return true;
}

std::string mapeo(const VentanaX& v) { return mapeada(v) ? "mapeada" : "sin mapear"; }

// One screen's turn; true once it is over.
// `espera`: the seconds it stays minimised; `quieta`: the screen's picture stands still.
bool probar(const std::string& nombre, const VentanaX& v, const std::string& espera, bool quieta) {
    const double pasado = std::chrono::duration<double>(Reloj::now() - prueba.desde).count();
    switch (prueba.fase) {
    case Prueba::Antes:
        if (comparar(v, 20, nombre + " antes")) {
            prueba.imagen = imagen_de_pantalla();
            minimizar(v);
            prueba.fase = Prueba::Minimizada;
            prueba.desde = Reloj::now();
        }
        break;
    case Prueba::Minimizada:
        if (!prueba.visto_02 && pasado >= 0.2) {
            decir(nombre + " minimizada 0.2 s: " + mapeo(v));
            prueba.visto_02 = true;
        }
        if (pasado >= std::stod(espera)) {
            decir(nombre + " minimizada " + espera + " s: " + mapeo(v));
            pintar_escritorio(v);
            restaurar(v);
            prueba.fase = Prueba::Restaurando;
            prueba.desde = Reloj::now();
        }
        break;
    case Prueba::Restaurando:
        if (mapeada(v)) {
            prueba.fase = Prueba::Restaurada;
        } else if (pasado > 3.0) {
            decir(nombre + " restaurada: no se mapea");
            return true;
        }
        break;
    case Prueba::Restaurada:
        if (comparar(v, 30, nombre + " restaurada")) {
            // Of a screen that stands still, the picture that comes back is the one that went.
            if (quieta) decir(nombre + " imagen: " + (imagen_de_pantalla() == prueba.imagen ? "la de antes" : "otra"));
            prueba.tapa = tapar(v);
            prueba.fase = Prueba::Tapada;
        }
        break;
    case Prueba::Tapada:
        if (++prueba.frames_tapada == 10) {
            quitar(v, prueba.tapa);
            prueba.fase = Prueba::Destapada;
        }
        break;
    case Prueba::Destapada: return comparar(v, 20, nombre + " destapada");
    }
    return false;
}

// Once a frame: Return on the title and in the difficulty menu; in play, its turn and then
// Escape; in the pause dialog, its turn and the end.
void paso() {
    ++frame_global;
    static bool vigilando = false;  // SDL is up by the first frame
    if (!vigilando) {
        SDL_AddEventWatch(al_exponer, nullptr);
        vigilando = true;
    }
    const VentanaX v = ventana_del_juego();
    if (!v || frames_arriba < 5) return;
    if ((arriba == "titulo" || arriba == "dificultad") && !pulsado) pulsar(SDLK_RETURN, SDL_SCANCODE_RETURN);
    if (arriba == "juego" && !pulsado && probar("juego", v, "2", false)) {
        prueba = Prueba{};
        pulsar(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
    }
    if (arriba == "pausa" && probar("pausa", v, "0.5", true)) {
        decir("fin");
        salir(0);
    }
}

}  // namespace

int main() {
    if (!std::getenv("DISPLAY")) {
        std::fprintf(stderr, "trusquelo-escritorio: needs DISPLAY, an X server with a window manager\n");
        return 2;
    }
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    arriba = "arranque";  // "juego" once the title has started a game
    reloj_propio(5, paso);
    pantallas.splash_screen = anotada("splash", pantallas.splash_screen);
    pantallas.pantalla_titulo = [titulo = anotada("titulo", pantallas.pantalla_titulo)] {
        const std::string estado = titulo();
        arriba = "juego";
        return estado;
    };
    pantallas.menu_dificultad = anotada("dificultad", pantallas.menu_dificultad);
    pantallas.pausa = anotada("pausa", pantallas.pausa);
    // A rat may catch the collector while play's steps go on; its death drops every key but a
    // close, so nothing is pressed, and no step taken, until play is back.
    pantallas.animacion_electrocutado = anotada("muerte", pantallas.animacion_electrocutado);
    arrancar();
    decir("the main loop returned");
    return 1;
}
