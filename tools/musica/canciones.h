#pragma once
#include <vector>
#include "composicion.h"

// The title theme and the eight level tracks, each a loop in its own key, tempo and mood.
std::vector<Cancion> canciones();
// The game-over jingle: a short falling phrase, played once.
BufferEstereo jingle_game_over();
