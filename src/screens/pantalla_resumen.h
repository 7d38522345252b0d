#pragma once

// The level summary of the cleaned level, with the score and the lives.
void pantalla_resumen(int nivel, int score, int vidas);
