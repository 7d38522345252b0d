#pragma once
// The splash shown once at start-up: the logo and "PRESENTA" on blue, a diagonal shine over
// the first 800 ms with a chime, then a fade to black. It reads no events.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>
#include "platform/surface.h"
#include "sound/sonido.h"

void splash_screen();
// The same with the logo read from the data file `logo`, showing each finished frame through
// `mostrar` (tests record what is shown and bring their own picture).
void correr_splash(const std::function<void()>& mostrar, const std::string& logo = "logotipo.png");

// The chime's samples, one channel: 6615 of a 1400 Hz sine at half scale dying as exp(-12 t).
std::vector<int16_t> muestras_blink();

// One run of the splash, frame by frame on the display `screen`.
class Splash {
public:
    static constexpr int duracion = 1500;  // ms from entry to the start of the fade
    static constexpr int fade = 400;       // ms of the fade
    static constexpr int fin_brillo = 800; // ms of the shine

    // Reads the clock first, so that loading counts toward the timeline; a missing logo or
    // font ends the program with a message.
    explicit Splash(const std::string& archivo_logo = "logotipo.png");
    // Draws the frame for the current time. False when it is the fully black last frame,
    // which is not to be shown.
    bool dibujar_frame();

    uint32_t inicio = 0;
    int ahora = 0;             // ms since entry at the last frame
    bool sonido_lanzado = false;
    int alpha_velo = -1;       // the fade's alpha at the last frame; -1 before the fade

private:
    void dibujar_brillo(Surface& pantalla, double progreso);
    Surface logo;
    Surface texto;
    Sonido sonido_blink;
    Surface destello;  // reused from frame to frame, cleared each time
    Surface overlay;
};
