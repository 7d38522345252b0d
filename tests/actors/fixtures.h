#pragma once
// Hand-made grids for the actor tests: '#' is wall, anything else corridor.
#include <string>
#include <vector>
#include "maze/mapa.h"
#include "modelo/config.h"

inline void poner_mapa(const std::vector<std::string>& filas) {
    MAPA.clear();
    for (const auto& s : filas) {
        std::vector<uint8_t> fila;
        for (char ch : s) fila.push_back(ch == '#' ? 1 : 0);
        MAPA.push_back(fila);
    }
    FILAS = static_cast<int>(MAPA.size());
    COLS = FILAS ? static_cast<int>(MAPA[0].size()) : 0;
}

// Centre of a cell's column or row in world pixels.
constexpr double centro(int celda) { return celda * TILE_SIZE + TILE_SIZE / 2; }

// A 12 x 12 room: wall border, open inside.
inline const std::vector<std::string> SALA = {
    "############", "#..........#", "#..........#", "#..........#", "#..........#", "#..........#",
    "#..........#", "#..........#", "#..........#", "#..........#", "#..........#", "############"};

// A corridor one cell wide along row 1, a vertical one down column 1, and a closed cell (3, 5).
inline const std::vector<std::string> PASILLOS = {
    "##########",
    "#........#",
    "#.########",
    "#.###.####",
    "#.########",
    "##########"};
