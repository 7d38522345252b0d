#pragma once
// The tools draw headless: a plain surface stands in for a full-screen display of its size.
#include "display/ventana.h"

inline void usar_como_pantalla(Surface& pantalla) {
    screen = &pantalla;
    SCREEN_W = pantalla.w();
    SCREEN_H = pantalla.h();
    fullscreen = true;
}
