// The game's real start-up, headless, brought to one screen and left there for the signal test
// (tests/platform/senales_test.cpp) to signal:
//
//   trusquelo-arranque-senal splash|titulo|dialogo|juego
//
// It prints "listo" once that screen has shown a few frames, and "cerrado" from the last step of
// the program's end when the mixer is closed by then ("abierto" when not).
#include <SDL.h>
#include <SDL_mixer.h>
#include <cstdio>
#include <cstdlib>
#include <string>
#include "core/arranque.h"
#include "core/pantallas.h"
#include "platform/clock.h"
#include "platform/salida.h"

namespace {

std::string objetivo;
std::string arriba = "juego";  // the screen up now; play when none is
int frames_arriba = 0;    // frames it has shown
bool avisado = false;
bool pulsado = false;     // the Return of the screen up now went out

void decir(const char* que) {
    std::printf("%s\n", que);
    std::fflush(stdout);
}

// `real` with the screen it opens noted as up while it runs.
template <class F>
auto anotada(const char* nombre, F real) {
    return [nombre, real]() {
        struct Marca {
            std::string antes = arriba;
            int frames = frames_arriba;
            bool pulsado_antes = pulsado;
            explicit Marca(const char* n) { arriba = n, frames_arriba = 0, pulsado = false; }
            ~Marca() { arriba = antes, frames_arriba = frames, pulsado = pulsado_antes; }
        } marca(nombre);
        return real();
    };
}

void pulsar_return() {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.scancode = SDL_SCANCODE_RETURN;
    e.key.keysym.sym = SDLK_RETURN;
    SDL_PushEvent(&e);
    pulsado = true;
}

// Once a frame: on the way to the target, Return opens the difficulty menu on the title and
// starts a game in the menu. Once the target is up nothing more is pressed: the signal alone
// must end the game.
void paso() {
    ++frames_arriba;
    if (avisado || frames_arriba < 5) return;
    if (arriba == objetivo) {
        decir("listo");
        avisado = true;
        return;
    }
    const bool de_paso = (arriba == "titulo" && objetivo != "splash") || (arriba == "dialogo" && objetivo == "juego");
    if (de_paso && !pulsado) pulsar_return();
}

}  // namespace

int main(int argc, char** argv) {
    objetivo = argc > 1 ? argv[1] : "";
    if (objetivo != "splash" && objetivo != "titulo" && objetivo != "dialogo" && objetivo != "juego") {
        std::fprintf(stderr, "usage: trusquelo-arranque-senal splash|titulo|dialogo|juego\n");
        return 2;
    }
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // Frames pass on their own clock, a millisecond of real time each, so that the splash and
    // the title's way to the target are short.
    uint32_t ahora = 0;
    set_time_source({[&] { return ahora; }, [&](uint32_t ms) {
                         ahora += ms;
                         SDL_Delay(1);
                         paso();
                     }});
    // Added first, run last: just before SDL itself goes.
    on_salir([] { decir(Mix_QuerySpec(nullptr, nullptr, nullptr) == 0 ? "cerrado" : "abierto"); });
    pantallas.splash_screen = anotada("splash", pantallas.splash_screen);
    pantallas.pantalla_titulo = anotada("titulo", pantallas.pantalla_titulo);
    pantallas.menu_dificultad = anotada("dialogo", pantallas.menu_dificultad);
    arrancar();
    decir("the main loop returned");
    return 1;
}
