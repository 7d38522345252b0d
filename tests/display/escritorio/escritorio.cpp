// The real game on a real X server, as a player has it on a desktop, for the desktop tests
// (tests/display/escritorio_test.cpp):
//
//   DISPLAY=:N trusquelo-escritorio          under a window manager
//   DISPLAY=:N trusquelo-escritorio tamano   with none: the game covers the display itself
//
// Under a window manager it goes from the title to play, then to the pause dialog, and on each
// screen: compares the X server's copy of the window with the window surface after every frame,
// minimises the window, looks whether it is mapped 0.2 s and 2 s later (0.5 s in the dialog),
// restores it as a task bar does and compares again, then covers part of it with another window
// and compares once that has gone. It prints one line per finding and "fin" at the end:
//
//   juego antes: 20 de 20 iguales
//   juego minimizada 0.2 s: sin mapear
//   juego minimizada 2 s: sin mapear
//   juego restaurada: 30 de 30 iguales
//   juego destapada: 20 de 20 iguales
//   pausa ...  (the same, and "pausa imagen: la de antes": the picture of a still screen comes back)
//
// With "tamano" it opens the exit question on the title, answers it "no", starts a game and opens
// the pause dialog; on each dialog, once it has settled, it changes the window's size as
// xdotool's windowsize does, to 800x600 and back to the display's:
//
//   salida antes: 10 de 10 iguales
//   salida 800x600: 20 de 20 iguales
//   # salida 800x600: N.N % negro       (a line starting with '#' is a figure, not a finding)
//   salida 800x600: con fondo           (the title is there behind the dialog, not black)
//   salida 1920x1080: 30 de 30 iguales
//   salida 1920x1080: 0 distintos de antes
//   pausa ...  (the same over the paused game)
#include <SDL.h>
#include <algorithm>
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

// Frames whose window was compared with the surface, and how many were equal.
struct Cuenta {
    int comparados = 0, buenos = 0;
};

// The steps on one screen under a window manager, a frame at a time.
struct Prueba {
    enum Fase { Antes, Minimizada, Restaurando, Restaurada, Tapada, Destapada } fase = Antes;
    Cuenta cuenta;
    Reloj::time_point desde;
    bool visto_02 = false;
    std::vector<uint32_t> imagen;  // the window surface when it was minimised
    unsigned long tapa = 0;
    int frames_tapada = 0;
};
Prueba prueba;

// The steps of a resize on one dialog, without a window manager, a frame at a time.
struct Cambio {
    enum Fase { Asentando, Antes, Achicando, Chica, Agrandando, Grande } fase = Asentando;
    Cuenta cuenta;
    int w = 0, h = 0;              // the window's size before
    std::vector<uint32_t> imagen;  // the server's copy of the window then
    Reloj::time_point desde;
};
Cambio cambio;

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
bool comparar(Cuenta& c, const VentanaX& v, int n, const std::string& que) {
    if (frame_global > expuesta + 1 && mapeada(v)) {
        ++c.comparados;
        c.buenos += iguales(v);
    }
    if (c.comparados < n) return false;
    decir(que + ": " + std::to_string(c.buenos) + " de " + std::to_string(n) + " iguales");
    c = Cuenta{};
    return true;
}

std::string mapeo(const VentanaX& v) { return mapeada(v) ? "mapeada" : "sin mapear"; }

// One screen's turn; true once it is over.
// `espera`: the seconds it stays minimised; `quieta`: the screen's picture stands still.
bool probar(const std::string& nombre, const VentanaX& v, const std::string& espera, bool quieta) {
    const double pasado = std::chrono::duration<double>(Reloj::now() - prueba.desde).count();
    switch (prueba.fase) {
    case Prueba::Antes:
        if (comparar(prueba.cuenta, v, 20, nombre + " antes")) {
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
        if (comparar(prueba.cuenta, v, 30, nombre + " restaurada")) {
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
    case Prueba::Destapada: return comparar(prueba.cuenta, v, 20, nombre + " destapada");
    }
    return false;
}

constexpr int CHICA_W = 800, CHICA_H = 600;
// The share of black at 800x600 from which the picture behind the dialog is missing: the dialog
// over a black window leaves 97 % of it black; over the paused game 42 % is (the bars beside the
// view, 26 %, and the panel, which darkens to black), over the title less.
constexpr double NEGRO_SIN_FONDO = 0.7;

std::string tamano(int w, int h) { return std::to_string(w) + "x" + std::to_string(h); }

// Whether the game draws for a window of w x h: SDL has the size and the surface follows it.
bool dibuja_a(int w, int h) {
    const Surface& s = superficie_pantalla();
    return s.w() == w && s.h() == h;
}

// One dialog's resize; true once it is over.
bool probar_tamano(const std::string& nombre, const VentanaX& v) {
    Cambio& c = cambio;
    const double pasado = std::chrono::duration<double>(Reloj::now() - c.desde).count();
    switch (c.fase) {
    case Cambio::Asentando:
        // A dialog darkens its panel over a few frames, then stands still.
        if (frames_arriba >= 30) c.fase = Cambio::Antes;
        break;
    case Cambio::Antes:
        if (comparar(c.cuenta, v, 10, nombre + " antes")) {
            const Surface& s = superficie_pantalla();
            c.w = s.w(), c.h = s.h();
            c.imagen = imagen_x(v, c.w, c.h);
            redimensionar(v, CHICA_W, CHICA_H);
            c.fase = Cambio::Achicando;
            c.desde = Reloj::now();
        }
        break;
    case Cambio::Achicando:
    case Cambio::Agrandando: {
        const bool chica = c.fase == Cambio::Achicando;
        const int w = chica ? CHICA_W : c.w, h = chica ? CHICA_H : c.h;
        if (dibuja_a(w, h)) {
            c.fase = chica ? Cambio::Chica : Cambio::Grande;
        } else if (pasado > 5.0) {
            decir(nombre + " " + tamano(w, h) + ": no se dibuja a ese tamaño");
            return true;
        }
        break;
    }
    case Cambio::Chica:
        if (comparar(c.cuenta, v, 20, nombre + " " + tamano(CHICA_W, CHICA_H))) {
            const std::vector<uint32_t> px = imagen_x(v, CHICA_W, CHICA_H);
            const double negro = px.empty() ? 1 : double(std::count(px.begin(), px.end(), 0u)) / double(px.size());
            char cifra[64];
            std::snprintf(cifra, sizeof cifra, ": %.1f %% negro", 100 * negro);
            decir("# " + nombre + " " + tamano(CHICA_W, CHICA_H) + cifra);
            decir(nombre + " " + tamano(CHICA_W, CHICA_H) + (negro < NEGRO_SIN_FONDO ? ": con fondo" : ": sin fondo"));
            redimensionar(v, c.w, c.h);
            c.fase = Cambio::Agrandando;
            c.desde = Reloj::now();
        }
        break;
    case Cambio::Grande:
        // 30 frames: the dialog settles again before the picture is looked at.
        if (comparar(c.cuenta, v, 30, nombre + " " + tamano(c.w, c.h))) {
            const std::vector<uint32_t> px = imagen_x(v, c.w, c.h);
            size_t distintos = 0;
            for (size_t i = 0; i < c.imagen.size(); ++i) distintos += i >= px.size() || px[i] != c.imagen[i];
            decir(nombre + " " + tamano(c.w, c.h) + ": " + std::to_string(distintos) + " distintos de antes");
            return true;
        }
        break;
    }
    return false;
}

// Under a window manager: Return on the title and in the difficulty menu; in play, its turn and
// then Escape; in the pause dialog, its turn and the end.
void con_gestor(const VentanaX& v) {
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

// Without one: Escape on the title, the resize in the exit question and Escape ("no"); then
// Return on the title and in the difficulty menu, Escape in play a little later, the resize in
// the pause dialog and the end.
void sin_gestor(const VentanaX& v) {
    static bool salida_probada = false;
    if (arriba == "titulo" && !pulsado) {
        if (salida_probada) pulsar(SDLK_RETURN, SDL_SCANCODE_RETURN);
        else pulsar(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
    }
    if (arriba == "salida" && !pulsado && probar_tamano("salida", v)) {
        cambio = Cambio{};
        salida_probada = true;
        pulsar(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
    }
    if (arriba == "dificultad" && !pulsado) pulsar(SDLK_RETURN, SDL_SCANCODE_RETURN);
    if (arriba == "juego" && !pulsado && frames_arriba >= 30) pulsar(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
    if (arriba == "pausa" && probar_tamano("pausa", v)) {
        decir("fin");
        salir(0);
    }
}

void (*escenario)(const VentanaX&) = con_gestor;

// Once a frame, once the window is there and the screen up has shown a few frames.
void paso() {
    ++frame_global;
    static bool vigilando = false;  // SDL is up by the first frame
    if (!vigilando) {
        SDL_AddEventWatch(al_exponer, nullptr);
        vigilando = true;
    }
    const VentanaX v = ventana_del_juego();
    if (v && frames_arriba >= 5) escenario(v);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string modo = argc > 1 ? argv[1] : "";
    if ((modo != "" && modo != "tamano") || !std::getenv("DISPLAY")) {
        std::fprintf(stderr, "usage: DISPLAY=:N trusquelo-escritorio [tamano]  (an X server; with tamano, no window manager)\n");
        return 2;
    }
    if (modo == "tamano") escenario = sin_gestor;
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
    pantallas.pantalla_confirmacion_salida = anotada("salida", pantallas.pantalla_confirmacion_salida);
    pantallas.pausa = anotada("pausa", pantallas.pausa);
    // A rat may catch the collector while play's steps go on; its death drops every key but a
    // close, so nothing is pressed, and no step taken, until play is back.
    pantallas.animacion_electrocutado = anotada("muerte", pantallas.animacion_electrocutado);
    arrancar();
    decir("the main loop returned");
    return 1;
}
