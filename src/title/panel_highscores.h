#pragma once
// The high-score panel the title shows from time to time, drawn on the display itself at the
// display's scale (its height over SCREEN_H).
#include <array>
#include <string>
#include "core/highscores.h"
#include "platform/surface.h"

// The five texts of row i (from 0): position, initials, points, level, difficulty.
std::array<std::string, 5> textos_fila(int i, const Highscore& h);
// The panel with the current HIGHSCORES (at most ten rows) centred on surface.
void dibujar_highscores_overlay(Surface& surface);
