#pragma once
// Neon walls: glowing cyan lines along the sides of corridor squares that face a wall.
#include <utility>
#include "modelo/tipos.h"
#include "platform/surface.h"

// The glow lines of corridor cell (f, c) whose square's top-left pixel is (x, y); a wall
// cell draws nothing, and a side facing out of the grid counts as open.
void dibujar_muro_neon(Surface& surf, const Mapa& mapa, int f, int c, int x, int y);
// A faint halo base_width + 14 wide with a core base_width wide in `color`, drawn on a
// scratch surface and blended onto surf.
void draw_glow_line(Surface& surf, Color color, std::pair<int, int> p1, std::pair<int, int> p2, int base_width);
