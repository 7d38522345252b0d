#pragma once
// Shortest way through the corridors between two cells.
#include <optional>
#include "modelo/tipos.h"

// A* with unit steps and the Manhattan estimate; queue ties go to the smaller row, then the
// smaller column. The path leaves out `start` and ends at `goal`: empty when they are equal,
// no value when the goal cannot be reached. The start cell itself may be a wall.
std::optional<Camino> a_star(const Mapa& mapa, Celda start, Celda goal);
