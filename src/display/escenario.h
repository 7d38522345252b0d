#pragma once
#include "modelo/tipos.h"
#include "platform/surface.h"

// Readies the level picture of a built level: makes the random draws of its floor, its wall
// and its river tiles, in that order, and paints nothing yet. The previous level's picture
// goes, and with it any whole picture left in surface_mapa.
void preparar_escenario(const Mapa& mapa, int nivel);
// Copies the part of the level picture whose top-left world pixel is (x, y) onto the whole of
// dest; black where the picture does not reach. Every reader of the picture goes through here.
// The picture is surface_mapa when one is set (a whole picture made by hand or by
// dibujar_escenario), else the level readied last, painted in square blocks as they come into
// view and kept in a bounded cache.
void copiar_vista_mapa(Surface& dest, int x, int y);
// Paints the whole level picture into surface_mapa from texture_suelo and texture_muro: the
// picture play paints block by block, made whole for tests and tools.
void dibujar_escenario(const Mapa& mapa, int nivel);
// The bonus-level colour sweep over the wall cells in view.
void dibujar_barrido_bonus(Surface& surf, double off_x, double off_y);
