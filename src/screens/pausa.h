#pragma once
#include <string>

// The pause dialog over the last picture of play: "continuar" or "menu". A window-close event
// ends the program from inside it.
std::string pausa();
