#pragma once
#include "core/tipos.h"
#include "platform/surface.h"

// Paints the level picture into surface_mapa from the textures and the theme's wall style.
void dibujar_escenario(const Mapa& mapa, int nivel);
// The bonus-level colour sweep over the wall cells in view.
void dibujar_barrido_bonus(Surface& surf, double off_x, double off_y);
