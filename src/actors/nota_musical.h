#pragma once
// A little yellow note that rises from the whistling collector, in view coordinates.
#include <vector>
#include "platform/surface.h"

class NotaMusical {
public:
    NotaMusical(double x, double y);
    void update();
    // At its own view position; no camera offset.
    void draw(Surface& surf) const;

    double x, y;
    double vx, vy;  // pixels per update
    int t = 0;
    int alpha = 255;  // its life counter: the note is dropped at 0
};

// The live notes, in creation order.
inline std::vector<NotaMusical> NOTAS;

// The main loop's passes over NOTAS: advance every note and drop the spent ones; draw them all.
void actualizar_notas();
void dibujar_notas(Surface& surf);
