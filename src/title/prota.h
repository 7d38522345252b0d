#pragma once
#include <string_view>
#include "platform/surface.h"

// The title's collector, canvas point (130, 120) on (x, y); facing "der" or mirrored.
void dibujar_prota(Surface& surf, double x, double y, std::string_view direccion, bool boca_abierta);
