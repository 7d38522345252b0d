#pragma once
// What the two screens between levels share: the black veil they fade in under and their loop.
#include "core/config.h"
#include "platform/events.h"
#include "platform/numeric.h"
#include "platform/surface.h"

// Fully black on the first frame, 8 steps of 255 lighter on each frame after, gone from the
// 33rd frame on.
class Fundido {
public:
    Fundido(int w, int h) : fade_surface(Surface::opaque(w, h)) { fade_surface.fill(NEGRO); }
    // Lays the veil of this frame over the picture.
    void aplicar(Surface& pantalla) {
        if (alpha >= 255) return;
        fade_surface.set_alpha(static_cast<uint8_t>(255 - alpha));
        pantalla.blit(fade_surface, 0, 0);
        alpha += 8;
    }

private:
    Surface fade_surface;
    int alpha = 0;
};

// Shows the still picture `cuadro` fading in on the display, a frame at a time on the play
// clock, until an event of a batch confirms (the rest of that batch is still read: a window
// close in it ends the program).
void mostrar_con_fundido(Surface& pantalla, const Surface& cuadro, bool (*confirma)(const Event&));
