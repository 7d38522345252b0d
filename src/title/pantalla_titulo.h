#pragma once
#include <string>

// The title screen: returns "SEMBRANDO" once the difficulty menu has set up a new game.
std::string pantalla_titulo();
