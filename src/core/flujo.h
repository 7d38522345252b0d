#pragma once
// A game from its start to its end: a new game, the result of a death, the reset of the state.
#include <string>

// Level n built with its route and a new rabbit, no droppings and no rats; the collector is
// left to the caller (a new game makes one, the next level sends it back to its start).
void montar_nivel(int n);
// A new game at level 1; returns the state to play in, "SEMBRANDO".
std::string iniciar_partida();
// The same from level n (tools and tests start games further on).
std::string iniciar_partida_en(int n);
// After a death: false at once for "continuar"; for "menu" the game is over: the initials for
// a record, the reset, the title screen (which sets up the next game), then true.
bool gestionar_resultado(const std::string& resultado);
// Clears the game in play; the level, the high scores and the difficulty stay.
void reset_estado_global_trusquelo();
