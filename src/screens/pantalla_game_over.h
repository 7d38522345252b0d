#pragma once

// "GAME OVER" in red over the picture the death animation left on the display, which sinks
// into black under a veil laid on every frame. Ends after 2500 ms, or at once on a key, a
// controller button or any hat motion; a window-close event ends the program.
void pantalla_game_over();
