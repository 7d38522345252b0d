#pragma once
#include <cmath>
#include <cstdint>

// Floor division and a modulo that is never negative for a positive divisor: C++ `/` and `%`
// truncate toward zero, which differs for negative operands.
constexpr int64_t floordiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}
constexpr int64_t floormod(int64_t a, int64_t b) { return a - floordiv(a, b) * b; }
constexpr int floordiv(int a, int b) { return static_cast<int>(floordiv(int64_t(a), int64_t(b))); }
constexpr int floormod(int a, int b) { return static_cast<int>(floormod(int64_t(a), int64_t(b))); }
inline double floordiv(double a, double b) { return std::floor(a / b); }
inline double floormod(double a, double b) { return a - std::floor(a / b) * b; }
// Left edge that centres a width `ancho` across an area: each half rounded down on its own, so an
// odd width on an even area lands one pixel right of halving the difference.
constexpr int centrar(int area, int ancho) { return floordiv(area, 2) - floordiv(ancho, 2); }
// Cell index of a world coordinate (floor, so negative coordinates lie outside the grid).
inline int celda_de(double coord, int tile) { return static_cast<int>(std::floor(coord / tile)); }
