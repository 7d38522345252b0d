#pragma once
#include <string_view>
#include "platform/surface.h"

// The title's giant rabbit: canvas point (cx, cy) lands on (x, y) of surf. oreja_doblada and
// guino are "izq", "der" or empty for none.
void dibujar_conejo_gigante(Surface& surf, double x, double y, double esc, double t,
                            std::string_view oreja_doblada, std::string_view guino);
