#pragma once
// Whether a part of a surface is as it was at the last look. Screens that lay the same picture
// over the display on every frame (a veil, a translucent panel) change it less with each pass
// until a pass changes nothing; from then on every further pass would leave the same display,
// and drawing it again is wasted work. The composition asks the same of the score panel.
#include "platform/surface.h"

class Reposo {
public:
    // Whether `zona` of the surface holds what it held at the last look, on the same surface and
    // for the same part; it is kept for the next look either way.
    bool sin_cambios(const Surface& pantalla, Rect zona);
    // The next look starts afresh (the picture or the display changed).
    void olvidar() { superficie = nullptr; }
    // Whether the looks so far were at this surface.
    bool sobre(const Surface& pantalla) const { return pantalla.sdl() == superficie; }

private:
    Surface anterior;  // the watched part as the last look found it
    const void* superficie = nullptr;
    Rect zona_;
};
