#pragma once
// The high-score panel the title shows from time to time, drawn on the display itself at the
// display's scale (its height over SCREEN_H).
#include <array>
#include <string>
#include <vector>
#include "modelo/highscores.h"
#include "platform/surface.h"

// The five texts of row i (from 0): position, initials, points, level, difficulty.
std::array<std::string, 5> textos_fila(int i, const Highscore& h);
// The panel with the current HIGHSCORES (at most ten rows) centred on surface.
void dibujar_highscores_overlay(Surface& surface);
// The panel alone, as dibujar_highscores_overlay lays it on a surface sh pixels high.
Surface hacer_panel_highscores(int sh);

// The panel of one title visit: made again only when the display's size or the table changed,
// since it gives the same pixels on every frame otherwise.
class PanelHighscores {
public:
    void dibujar(Surface& surface);

private:
    Surface panel_;
    int sw_ = -1, sh_ = -1, screen_h_ = -1;
    std::vector<Highscore> tabla_;
};
