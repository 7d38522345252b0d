#pragma once
// The cells of an ordered set that lie in a window of rows and columns, visited in the set's
// own order without walking the rest of it: per-frame work at any level size.
#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include "modelo/tipos.h"

// The whole cells from floor(a) to ceil(b), held well inside int; false when a or b is not a
// number or the range is empty.
inline bool rango_celdas(double a, double b, int& lo, int& hi) {
    if (!(a <= b)) return false;
    constexpr double lim = std::numeric_limits<int>::max() / 2;
    lo = int(std::clamp(std::floor(a), -lim, lim));
    hi = int(std::clamp(std::ceil(b), -lim, lim));
    return true;
}

// Calls fn(cell) for each cell with f0 <= f <= f1 and c0 <= c <= c1, in set order, until fn
// returns true.
template <class Fn>
void por_celdas_en(const std::set<Celda>& celdas, int f0, int f1, int c0, int c1, Fn&& fn) {
    if (f0 > f1 || c0 > c1) return;
    auto it = celdas.lower_bound(Celda{f0, c0});
    while (it != celdas.end() && it->f <= f1) {
        if (it->c < c0) {
            it = celdas.lower_bound(Celda{it->f, c0});
        } else if (it->c > c1) {
            if (it->f == f1) return;
            it = celdas.lower_bound(Celda{it->f + 1, c0});
        } else {
            if (fn(*it)) return;
            ++it;
        }
    }
}
