#pragma once
#include <string_view>
#include "platform/surface.h"

// The rabbit's scratch canvas at a scale: w x h pixels, with (cx, cy) the point placed on (x, y).
struct LienzoConejo {
    int w, h, cx, cy;
    constexpr bool operator==(const LienzoConejo&) const = default;
};
LienzoConejo lienzo_conejo_gigante(double esc);

// The title's giant rabbit: canvas point (cx, cy) lands on (x, y) of surf. oreja_doblada and
// guino are "izq", "der" or empty for none.
void dibujar_conejo_gigante(Surface& surf, double x, double y, double esc, double t,
                            std::string_view oreja_doblada, std::string_view guino);
