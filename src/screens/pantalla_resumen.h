#pragma once
#include <string>

// The level summary of the cleaned level, with the score and the lives. It fades in from black
// and waits for any key or controller button; a window close ends the program.
void pantalla_resumen(int nivel, int score, int vidas);
// The level number as the heading shows it: at least six digits, zeros in front.
std::string nivel_str(int nivel);
