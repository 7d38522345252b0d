#pragma once
// Screens that lay the same picture over the display on every frame (a veil, a translucent
// panel) change it less with each pass until a pass changes nothing; from then on every further
// pass would leave the same display, and drawing it again is wasted work.
#include "platform/surface.h"

class Reposo {
public:
    // After a pass: whether it left `zona` of the display as the pass before it did.
    bool sin_cambios(const Surface& pantalla, Rect zona);
    // The next pass starts afresh (the picture or the display changed).
    void olvidar() { superficie = nullptr; }
    // Whether the passes watched so far were laid on this display surface.
    bool sobre(const Surface& pantalla) const { return pantalla.sdl() == superficie; }

private:
    Surface anterior;  // the watched part of the display as the last pass left it
    const void* superficie = nullptr;
    Rect zona_;
};
