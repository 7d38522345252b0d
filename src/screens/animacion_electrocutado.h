#pragma once
#include <string>

class Recogedor;

// The death of the collector: takes a life; "continuar" with the collector back on its start
// cell, or "menu" after the last life and the game-over screen.
std::string animacion_electrocutado(Recogedor& recogedor);
