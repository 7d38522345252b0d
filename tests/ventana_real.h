#pragma once
// The game's own window in the headless tests (SDL's dummy driver), resized for real.
#include <SDL.h>
#include "display/ventana.h"
#include "platform/display.h"

// The game's one window; SDL numbers windows from 1.
inline SDL_Window* la_ventana() {
    for (Uint32 id = 1; id < 64; ++id)
        if (SDL_Window* w = SDL_GetWindowFromID(id)) return w;
    return nullptr;
}

// The game's real window at w x h, the screens drawing on its surface as in a game.
inline void ventana_de(int w, int h) {
    SDL_SetWindowSize(la_ventana(), w, h);
    screen = &superficie_pantalla();
    pantalla_actual();
}
