#pragma once
// The window, the two off-screen surfaces and the composition of a frame onto the display.
#include <functional>
#include <string>
#include "modelo/config.h"
#include "platform/surface.h"
#include "platform/text.h"

// The current display surface. SCREEN_W x SCREEN_H is its size: both follow the window
// whenever its size changes (a window manager may resize it late).
inline Surface* screen = nullptr;
inline Surface surface_game;  // the game view, GAME_W x GAME_H, opaque
inline Surface surface_hud;   // the score panel, HUD_W x GAME_H, opaque
inline bool fullscreen = false;
inline int SCREEN_W = GAME_W + HUD_W;
inline int SCREEN_H = GAME_H;

// Where the game view and the panel go on a full-screen display of sw x sh, before shake.
struct Composicion {
    Rect juego;  // size and top-left corner of the scaled game view
    Rect panel;  // size and top-left corner of the scaled panel
    constexpr bool operator==(const Composicion&) const = default;
};
// The panel is scaled by the height ratio; the game view keeps its shape in what the scaled
// panel leaves, so the pair always fits the display.
Composicion calcular_composicion(int sw, int sh);

// The display surface the screens draw on: `screen`, or the window's own until one is set. While
// it is the window's, SCREEN_W and SCREEN_H follow the window's size.
Surface& pantalla_actual();

void init_render();
void toggle_fullscreen();
// Composes surface_game and surface_hud onto the display, for the size it has now, shaken
// while TEMBLOR_FRAMES is above 0, and shows it.
void render_final();
// The picture a screen that waits over the display lies on, laid again on the display at the
// size it has now, without showing it: a dialog or the game over's veil calls it when the window
// is resized under them or was just before they opened. From init_render on it is the frame
// render_final composed last, whole and shaken as it was; the title puts its own frame there
// while a dialog is over it. Empty, the picture behind is black.
inline std::function<void(Surface&)> fondo_pantalla;
// fondo_pantalla for the display as it is now (black when none is set).
void dibujar_fondo(Surface& pantalla);
// Says the picture behind now lies whole on this display surface: render_final, the title's
// frame and dibujar_fondo say so.
void fondo_puesto(const Surface& pantalla);
// On the entry of a screen that waits over the picture behind: lays it again when the display is
// the window's and not the surface the picture was laid on. A resize told in the very batch that
// opens the screen leaves the window a new, blank surface; a display set by hand is never remade.
void reponer_fondo(Surface& pantalla);

// The shake of one composition: lowers TEMBLOR_FRAMES while it is above 0 and draws (dx, dy),
// each from -6 to 6; (0, 0) without shake.
std::pair<int, int> paso_temblor();

// The text in color_texto with a one-pixel outline in color_borde, on a new transparent
// surface 6 pixels wider and higher than the plain text; the text's top-left lies at (2, 2).
Surface texto_con_borde(const std::string& texto, Font* fuente, Color color_texto, Color color_borde);
