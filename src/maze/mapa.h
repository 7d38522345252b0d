#pragma once
// The level grid and the wall test the moving actors use.
#include <array>
#include <cstdint>
#include <utility>
#include "modelo/tipos.h"

inline Mapa MAPA;      // empty from a reset of the game state until the next level is built
inline int FILAS = 0;  // rows of MAPA
inline int COLS = 0;   // columns of MAPA

// The four neighbours of a cell in the maze's walking order: down, up, right, left.
inline std::array<Celda, 4> vecinos(Celda k) {
    return {Celda{k.f + 1, k.c}, Celda{k.f - 1, k.c}, Celda{k.f, k.c + 1}, Celda{k.f, k.c - 1}};
}

// (cols, rows) of the grid of a level.
std::pair<int, int> get_map_size(int nivel);
// Inside MAPA and corridor.
bool es_pasillo(int f, int c);
// True when one of the four probes at distance radio from (x, y) is off the grid or on a wall.
bool colisiona_con_muro(double x, double y, double radio);
