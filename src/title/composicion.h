#pragma once
// The title's lettering over the attract scene: the waving title, the credit line, the blinking
// prompt and the copyright line; then the canvas scaled onto the display.
#include <string>
#include <vector>
#include "platform/numeric.h"
#include "platform/surface.h"
#include "platform/text.h"

inline const std::string TITULO_JUEGO = "TRUSQUELO ZURRIBÓN";
inline const std::string MENSAJE_TITULO = "PULSA CUALQUIER BOTÓN PARA JUGAR";
inline const std::string CREDITO_TITULO = "UN JUEGO DEL EQUIPO TRUSQUELO";
inline const std::string COPYRIGHT_TITULO = "© 2026 EQUIPO TRUSQUELO - TALLER TRUSQUELO";

// A letter's wave offset, -6..6, for letter i at time t.
int offset_letra(double t, int i);
// The prompt's surface alpha at time t, 0..255.
int alpha_mensaje(double t);

// Fonts and rendered lines of one visit. The letters, the prompt and the two fixed lines give
// the same pixels on every frame, so they are rendered once; only their places and the
// prompt's alpha change.
class LetreroTitulo {
public:
    LetreroTitulo();
    // The lettering for time t on the canvas (SCREEN_W x SCREEN_H).
    void dibujar(Surface& canvas, double t_global);

    // Tops of the lines (before the wave, for the title).
    int titulo_y() const;
    int subtitulo_y() const;
    int msg_y() const;
    int copy_y() const;
    int titulo_x() const;  // the first letter's left edge

    Font* font_titulo;
    Font* font_menu;
    Font* font_sub;
    Font* font_copy;
    Surface subtitulo_surf;
    Surface copyright_surf;
    std::vector<Surface> letras_surf;  // one per code point of the title, the space included
    Surface msg_surf;
    int ancho_total = 0;
};

// The whole canvas smoothly scaled to the display's size, each axis on its own, replacing
// every pixel of the display.
void escalar_a_pantalla(const Surface& canvas, Surface& pantalla);
