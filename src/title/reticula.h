#pragma once
// The title's background: one colour drifting through the spectrum with a diamond lattice of
// darker lines over it, scrolling up 60 pixels a second and repeating every 180 pixels.
#include "platform/color.h"
#include "platform/surface.h"

struct ColoresRejilla {
    Color fondo;  // opaque
    Color linea;  // a third of each channel, alpha 160
    int dx;       // scroll offset of the lines, 0..179
};
ColoresRejilla colores_rejilla(double t);

// Paints the whole of dest (SCREEN_W x SCREEN_H) for time t in seconds.
void dibujar_fondo_rejilla(Surface& dest, double t);
