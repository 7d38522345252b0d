#pragma once
// Shared by the tests of the title's figures: bounding boxes and picture comparison.
#include <algorithm>
#include <numbers>
#include <string>
#include "platform/surface.h"

namespace arte {

constexpr double kPi = std::numbers::pi;
// A clear pixel, and the opaque black of the big figures' rim.
inline const Color kClaro(0, 0, 0, 0), kRim(0, 0, 0, 255);

struct Caja {
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
    void add(int x, int y) {
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
    }
    bool vacia() const { return x1 < 0; }
};

template <class Pred>
Caja caja_de(const Surface& s, Pred p) {
    Caja c;
    for (int y = 0; y < s.h(); ++y)
        for (int x = 0; x < s.w(); ++x)
            if (p(s.get(x, y), x, y)) c.add(x, y);
    return c;
}

// Where picture b, shifted down by dy, first differs from a inside zona (all of a when empty);
// empty when they agree.
inline std::string diferencia(const Surface& a, const Surface& b, Rect zona = {}, int dy = 0) {
    if (zona.w == 0) zona = Rect{0, 0, a.w(), a.h()};
    for (int y = zona.y; y < zona.y + zona.h; ++y)
        for (int x = zona.x; x < zona.x + zona.w; ++x) {
            const Color p = a.get(x, y), q = b.get(x, y + dy);
            if (p != q)
                return std::to_string(x) + "," + std::to_string(y) + ": " + std::to_string(p.argb()) + " vs " +
                       std::to_string(q.argb());
        }
    return "";
}

}  // namespace arte
