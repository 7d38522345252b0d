#pragma once
// The close of every frame: the camera, the game view, the score panel.
#include "platform/surface.h"

// The camera centred on the collector, clamped to the maze (0 wins where the maze is smaller).
void actualizar_camara();
// The game view into surface_game: level picture, bonus sweep, droppings, carrot, rabbit and
// sowing lines, rats, collector, notes, floating texts.
void dibujar_vista();
// The score panel into surface_hud: "MEJOR", "PUNTOS", "NIVEL", "VIDAS".
void dibujar_panel();

// Pieces of the view, for tests and tools.
void dibujar_cagadas(Surface& s);
// The carrot with the top edge of its body at view point (zx, zy).
void dibujar_zanahoria(Surface& s, double zx, double zy);
// Strength of the blinking sowing lines, 0 to 255.
int alpha_parpadeo(double t);
// The best score the panel shows: the table's best, or the score when it is higher.
int mejor_puntuacion();
