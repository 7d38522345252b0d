#pragma once
// The rabbit's route through every reachable cell, and the sowing stretch at its end.
#include <set>
#include "modelo/tipos.h"

// A walk that takes the first unvisited neighbour (down, up, right, left) and, at a dead end,
// jumps to the nearest unvisited cell (Manhattan, across walls), ties to the first in row-major
// order; it starts at the first cell in that order. Every cell exactly once; none gives none.
Camino generar_camino_total(const std::set<Celda>& accesibles);

// The last unbroken run of at most N route cells outside the relief zone, in route order;
// the route's first cell never joins.
Camino ultimos_consecutivos_sin_alivio(const Camino& camino, int N, int nivel, int filas, int cols);
