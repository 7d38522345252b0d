#include "platform/reposo.h"
#include <algorithm>
#include <cstring>

bool Reposo::sin_cambios(const Surface& pantalla, Rect zona) {
    const int x0 = std::max(zona.x, 0), y0 = std::max(zona.y, 0);
    const int x1 = std::min(zona.x + zona.w, pantalla.w()), y1 = std::min(zona.y + zona.h, pantalla.h());
    zona = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    const size_t bytes = size_t(zona.w) * 4;
    const bool misma = superficie && pantalla.sdl() == superficie && zona == zona_;
    bool igual = misma;
    for (int y = 0; igual && y < zona.h; ++y) igual = std::memcmp(pantalla.row(zona.y + y) + zona.x, anterior.row(y), bytes) == 0;
    if (igual) return true;
    // The copy is kept where it is when the part has the same size: a whole display is big.
    if (anterior.w() != zona.w || anterior.h() != zona.h) anterior = Surface::for_overwrite(zona.w, zona.h, false);
    for (int y = 0; y < zona.h; ++y) std::memcpy(anterior.row(y), pantalla.row(zona.y + y) + zona.x, bytes);
    superficie = pantalla.sdl();
    zona_ = zona;
    return false;
}
