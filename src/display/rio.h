#pragma once
// River wall tiles: water of the river theme's floor colour with one to three grey stones.
#include <array>
#include <cstdint>
#include <vector>
#include "platform/random.h"
#include "platform/surface.h"

// The theme whose walls are river tiles.
inline constexpr int TEMA_RIO = 4;

// What a tile drew at random: its stones, each an ellipse (left, top, width, height) in its
// own grey, ringed in black one pixel wider on every side.
struct PiedrasRio {
    struct Piedra {
        uint8_t x, y, w, h;
        uint8_t r, g, b;
    };
    uint8_t n = 0;
    std::array<Piedra, 3> piedras{};
};

// Draws one tile's stones: the draws a new tile makes, in its order.
PiedrasRio tirar_piedras_rio(TiradasSeguidas& t);
// Paints the tile of those stones into a 28x28 surface with per-pixel alpha, every pixel opaque.
void pintar_tile_rio(Surface& tile, const PiedrasRio& p);
// A new tile: tirar_piedras_rio, then pintar_tile_rio. When `piedras` is given it receives each
// placed stone's box: the stone's rectangle grown by 1 on every side.
Surface generar_tile_rio(std::vector<Rect>* piedras = nullptr);
