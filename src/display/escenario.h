#pragma once
#include "core/tipos.h"
#include "platform/surface.h"

// Paints the level picture into surface_mapa from the textures and the theme's wall style.
void dibujar_escenario(const Mapa& mapa, int nivel);
// Copies the part of the level picture whose top-left world pixel is (x, y) onto the whole of
// dest; black where the picture does not reach. Every reader of the picture goes through here.
void copiar_vista_mapa(Surface& dest, int x, int y);
// The bonus-level colour sweep over the wall cells in view.
void dibujar_barrido_bonus(Surface& surf, double off_x, double off_y);
