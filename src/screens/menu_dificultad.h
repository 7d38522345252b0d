#pragma once
#include <optional>
#include <string>

// The difficulty menu: applies the chosen difficulty and returns iniciar_partida()'s
// "SEMBRANDO"; nothing after Escape.
std::optional<std::string> menu_dificultad();
// Sets DIFICULTAD, ratas_iniciales, modo_extremo and MODO_RECORD for difficulty 0 to 5.
void aplicar_dificultad(int indice);
