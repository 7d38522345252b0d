#pragma once
// River wall tiles: water of the river theme's floor colour with one to three grey stones.
#include <vector>
#include "platform/surface.h"

// The theme whose walls are river tiles.
inline constexpr int TEMA_RIO = 4;

// A new opaque-looking 28x28 tile (per-pixel alpha, every pixel opaque). When `piedras` is
// given it receives each placed stone's box: the stone's rectangle grown by 1 on every side.
Surface generar_tile_rio(std::vector<Rect>* piedras = nullptr);
