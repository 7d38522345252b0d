#pragma once
// Whether a part of a surface is as it was at the last look. Screens that lay the same picture
// over the display on every frame (a veil, a translucent panel) change it less with each pass
// until a pass changes nothing; from then on every further pass would leave the same display,
// and drawing it again is wasted work. The composition asks the same of the score panel.
#include <vector>
#include "platform/surface.h"

class Reposo {
public:
    // Whether `zona` of the surface holds what it held at the last look, on the same surface and
    // for the same part; it is kept for the next look either way.
    bool sin_cambios(const Surface& pantalla, Rect zona);
    // The same look at the whole surface, told as the parts that differ from the last look: a
    // few rectangles of whole 64 x 16 cells, in rows from the top. The whole surface when the
    // last look was at another surface or part, or the next look was to start afresh.
    std::vector<Rect> cambios(const Surface& pantalla);
    // The next look starts afresh (the picture or the display changed).
    void olvidar() { superficie = 0; }
    // Whether the looks so far were at this surface (not one made since at its address).
    bool sobre(const Surface& pantalla) const { return pantalla.serie() == superficie; }

private:
    void guardar(const Surface& pantalla, Rect zona);
    Surface anterior;  // the watched part as the last look found it
    uint64_t superficie = 0;  // the serie() of the surface looked at; 0, which none has, for none
    Rect zona_;
};
