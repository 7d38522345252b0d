#pragma once
// What the programs that run the game's real start-up for a test in a process of their own
// share: which screen is up, a key pressed as a player would, a line said to the test, and
// frames that pass on a clock of their own.
#include <SDL.h>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include "platform/clock.h"

namespace guiado {

inline std::string arriba;     // the screen up now
inline int frames_arriba = 0;  // frames it has shown
inline bool pulsado = false;   // the key meant for the screen up now went out

// On standard output, or on the descriptor GUIADO_FD names (a test that closes standard output).
inline void decir(const std::string& que) {
    static const int fd = [] {
        const char* v = std::getenv("GUIADO_FD");
        return v && *v ? std::atoi(v) : 1;
    }();
    dprintf(fd, "%s\n", que.c_str());
}

// `real` with the screen it opens noted as up while it runs.
template <class F>
auto anotada(const char* nombre, F real) {
    return [nombre, real](auto&&... args) {
        struct Marca {
            std::string antes = arriba;
            int frames = frames_arriba;
            explicit Marca(const char* n) { arriba = n, frames_arriba = 0, pulsado = false; }
            // Back on the screen below, the key it had been given was answered: it may have the next.
            ~Marca() { arriba = antes, frames_arriba = frames, pulsado = false; }
        } marca(nombre);
        return real(std::forward<decltype(args)>(args)...);
    };
}

inline void pulsar(SDL_Keycode tecla, SDL_Scancode codigo) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.scancode = codigo;
    e.key.keysym.sym = tecla;
    SDL_PushEvent(&e);
    pulsado = true;
}

// Each frame's wait takes `ms_reales` of real time, whatever the game asked, and then `paso`
// runs: the splash and the title go by quickly, and the seconds the test measures are real.
inline void reloj_propio(uint32_t ms_reales, void (*paso)()) {
    static uint32_t ahora = 0;
    set_time_source({[] { return ahora; }, [ms_reales, paso](uint32_t ms) {
                         ahora += ms;
                         SDL_Delay(ms_reales);
                         ++frames_arriba;
                         paso();
                     }});
}

}  // namespace guiado
