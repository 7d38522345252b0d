// The game's real start-up, headless unless told a video driver, brought to one screen and left
// there for the signal test (tests/platform/senales_test.cpp) to signal, and for the tests that
// start the game with broken standard descriptors (tests/display/entorno_test.cpp):
//
//   trusquelo-arranque-senal splash|titulo|dialogo|juego [retenido]
//
// It prints "listo" once that screen has shown a few frames, and "cerrado" from the last step of
// the program's end when the mixer is closed by then ("abierto" when not). With "retenido" the
// end stops short of that step: it prints "retenido" and then sleeps for half a minute, so that
// a second signal comes while the first one's end is still under way. Its lines go to the
// descriptor GUIADO_FD names, when standard output is not for them.
#include <SDL.h>
#include <SDL_mixer.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include "arranque_guiado.h"
#include "core/arranque.h"
#include "core/pantallas.h"
#include "platform/salida.h"

namespace {

using namespace guiado;

std::string objetivo;
bool avisado = false;

// Once a frame: on the way to the target, Return opens the difficulty menu on the title and
// starts a game in the menu. Once the target is up nothing more is pressed: the signal alone
// must end the game.
void paso() {
    if (avisado || frames_arriba < 5) return;
    if (arriba == objetivo) {
        decir("listo");
        avisado = true;
        return;
    }
    const bool de_paso = (arriba == "titulo" && objetivo != "splash") || (arriba == "dialogo" && objetivo == "juego");
    if (de_paso && !pulsado) pulsar(SDLK_RETURN, SDL_SCANCODE_RETURN);
}

}  // namespace

int main(int argc, char** argv) {
    objetivo = argc > 1 ? argv[1] : "";
    const std::string modo = argc > 2 ? argv[2] : "";
    if ((objetivo != "splash" && objetivo != "titulo" && objetivo != "dialogo" && objetivo != "juego") ||
        (modo != "" && modo != "retenido")) {
        std::fprintf(stderr, "usage: trusquelo-arranque-senal splash|titulo|dialogo|juego [retenido]\n");
        return 2;
    }
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    arriba = "juego";  // play, when no other screen is up
    reloj_propio(1, paso);
    // Added first, run last: just before SDL itself goes.
    on_salir([] { decir(Mix_QuerySpec(nullptr, nullptr, nullptr) == 0 ? "cerrado" : "abierto"); });
    // Runs just before the hook above. A signal handled and dropped cuts a sleep short, so the
    // wait goes on to its deadline whatever comes.
    if (modo == "retenido")
        on_salir([] {
            decir("retenido");
            const auto hasta = std::chrono::steady_clock::now() + std::chrono::seconds(30);
            while (std::chrono::steady_clock::now() < hasta) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        });
    pantallas.splash_screen = anotada("splash", pantallas.splash_screen);
    pantallas.pantalla_titulo = anotada("titulo", pantallas.pantalla_titulo);
    pantallas.menu_dificultad = anotada("dialogo", pantallas.menu_dificultad);
    arrancar();
    decir("the main loop returned");
    return 1;
}
