#pragma once
// A spark of the electrocution: bursts out, slows down, dies after a few frames. The death
// animation draws it.
#include "platform/color.h"

class Chispa {
public:
    Chispa(double x, double y);
    void actualizar();

    double x, y;     // world pixels
    double vx, vy;   // pixels per frame
    int vida;        // frames left
    Color color;
};
