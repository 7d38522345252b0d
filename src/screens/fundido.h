#pragma once
// What the two screens between levels share: the fade in from black and their loop.
#include <functional>
#include "modelo/config.h"
#include "platform/events.h"
#include "platform/numeric.h"
#include "platform/surface.h"

// Fully black on the first frame, 8 steps of 255 lighter on each frame after, the whole picture
// from the 33rd frame on.
class Fundido {
public:
    // The picture as this frame shows it, laid over the whole display; true from the first
    // frame that shows it whole, after which every frame would show the same.
    bool aplicar(Surface& pantalla, Surface& cuadro) {
        if (alpha >= 255) {
            cuadro.set_alpha(255);
            pantalla.blit(cuadro, 0, 0);
            return true;
        }
        // The picture at alpha over black is the picture under a black veil at 255 - alpha.
        pantalla.fill(NEGRO);
        cuadro.set_alpha(static_cast<uint8_t>(alpha));
        if (alpha > 0) pantalla.blit(cuadro, 0, 0);
        alpha += 8;
        return false;
    }

private:
    int alpha = 0;
};

// The still picture of a screen for a display of sw x sh.
using ComponerCuadro = std::function<Surface(int sw, int sh)>;

// Shows the screen's still picture fading in on the display, a frame at a time on the play
// clock, until an event of a batch confirms (the rest of that batch is still read: a window
// close in it ends the program). The picture is composed on entry and again on the first frame
// that finds the display at another size; the fade goes on where it was. Once whole, the picture
// stays on the display and is not laid again.
void mostrar_con_fundido(const ComponerCuadro& componer, bool (*confirma)(const Event&));
