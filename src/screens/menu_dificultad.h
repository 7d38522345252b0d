#pragma once
#include <array>
#include <optional>
#include <string>

// The difficulty steps, by the index of their option in the menu (labels in DIALOGO_DIFICULTAD).
struct PasoDificultad {
    int ratas_iniciales;
    int modo_extremo;
};
inline constexpr std::array<PasoDificultad, 6> TABLA_DIFICULTAD{{{1, 0}, {1, 1}, {1, 2}, {3, 1}, {5, 2}, {7, 3}}};

// The difficulty menu over the title screen. A confirmed choice applies the step, records its
// label in MODO_RECORD and starts a new game through the screens table, returning its
// "SEMBRANDO"; Escape returns nothing and changes nothing; a window-close event ends the program.
std::optional<std::string> menu_dificultad();
// DIFICULTAD takes the index; for 0 to 5 ratas_iniciales and modo_extremo take that step's
// values, and any other index leaves them as they were.
void aplicar_dificultad(int sel);
// The option highlighted when the menu opens: DIFICULTAD when it holds a step's index, else
// "NORMAL".
int seleccion_inicial_dificultad();
