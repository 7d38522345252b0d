#pragma once
// Maze generation: the ordinary levels' block mazes and the tutorial mazes of levels 1 to 5.
#include <array>
#include <string>
#include <vector>
#include "maze/rnd.h"
#include "modelo/tipos.h"

// A rectangle of columns x1..x2 and rows y1..y2, ends included.
struct Bloque {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    constexpr bool operator==(const Bloque&) const = default;
};

// The grid of a level: the tutorial maze up to level 5, else the block maze seeded by "MAP".
Mapa generar_mapa(int nivel, const std::string& semilla_usuario);
// The block maze of a level from 6 on, drawing every value from `rnd`.
Mapa generar_mapa_con(int nivel, Rnd& rnd);
// Blocks over the left half, block column by block column, each top to bottom.
std::vector<Bloque> dividir_en_bloques(int rows, int half);
// `cantidad` tries, two draws each, at opening a 3x3 square where a wall separates two corridors.
void abrir_loops(Mapa& mapa, Rnd& rnd, int cantidad = 10);

// The eight carve patterns, in the order the drawn index picks them.
inline constexpr std::array<const char*, 8> patrones{"hab", "hab2", "H", "Ih", "Iv", "L", "U", "plaza"};
// Carves the pattern at index rnd() % 8 into the block; one draw, only ever opens cells.
void abrir_bloque_solido(Mapa& mapa, int x1, int y1, int x2, int y2, Rnd& rnd);
// Opens rows f1..f2 by columns c1..c2, ends included.
void abrir_rect(Mapa& mapa, int f1, int f2, int c1, int c2);
// Opens the corridor ring just inside the border.
void abrir_anillo(Mapa& mapa);

// The tutorial maze of levels 1 to 5, seeded by "TUTORIAL".
Mapa generar_mapa_tutorial(int nivel, const std::string& semilla_usuario);
// The same from a given generator (levels 3 to 5 draw from it).
Mapa generar_mapa_tutorial_con(int nivel, Rnd& rnd);
