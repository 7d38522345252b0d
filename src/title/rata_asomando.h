#pragma once
#include <string_view>
#include "platform/surface.h"

// The rat peeking in from the left ("izq") or right edge of the title canvas.
void dibujar_rata_asomando(Surface& surf, std::string_view lado, double t, double esc, int estado,
                           double timer);
