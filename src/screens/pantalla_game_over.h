#pragma once

// The game-over screen over the picture left by the death animation.
void pantalla_game_over();
