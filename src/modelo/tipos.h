#pragma once
// Shared value types of the maze and the actors.
#include <compare>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <vector>

// A cell (row f, column c); ordered by row, then column.
struct Celda {
    int f = 0, c = 0;
    constexpr auto operator<=>(const Celda&) const = default;
    constexpr bool operator==(const Celda&) const = default;
};
inline int manhattan(Celda a, Celda b) { return std::abs(a.f - b.f) + std::abs(a.c - b.c); }
inline bool adyacentes(Celda a, Celda b) { return manhattan(a, b) == 1; }

template <> struct std::hash<Celda> {
    size_t operator()(const Celda& k) const noexcept {
        return std::hash<uint64_t>()((uint64_t(uint32_t(k.f)) << 32) | uint32_t(k.c));
    }
};

// An ordered list of cells.
using Camino = std::vector<Celda>;
// Rows of cells: 0 corridor, 1 wall; indexed mapa[f][c].
using Mapa = std::vector<std::vector<uint8_t>>;
