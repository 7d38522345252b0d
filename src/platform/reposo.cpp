#include "platform/reposo.h"
#include <algorithm>
#include <cstring>

bool Reposo::sin_cambios(const Surface& pantalla, Rect zona) {
    zona = clip_to(zona, pantalla.w(), pantalla.h());
    const size_t bytes = size_t(zona.w) * 4;
    const bool misma = pantalla.serie() == superficie && zona == zona_;
    bool igual = misma;
    for (int y = 0; igual && y < zona.h; ++y) igual = std::memcmp(pantalla.row(zona.y + y) + zona.x, anterior.row(y), bytes) == 0;
    if (igual) return true;
    guardar(pantalla, zona);
    return false;
}

void Reposo::guardar(const Surface& pantalla, Rect zona) {
    // The copy is kept where it is when the part has the same size: a whole display is big.
    if (anterior.w() != zona.w || anterior.h() != zona.h) anterior = Surface::for_overwrite(zona.w, zona.h, false);
    const size_t bytes = size_t(zona.w) * 4;
    for (int y = 0; y < zona.h; ++y) std::memcpy(anterior.row(y), pantalla.row(zona.y + y) + zona.x, bytes);
    superficie = pantalla.serie();
    zona_ = zona;
}

std::vector<Rect> Reposo::cambios(const Surface& pantalla) {
    const Rect todo{0, 0, pantalla.w(), pantalla.h()};
    if (todo.w == 0 || todo.h == 0) return {};
    if (pantalla.serie() != superficie || !(zona_ == todo)) {
        guardar(pantalla, todo);
        return {todo};
    }
    constexpr int alto = 16, ancho = 64;
    std::vector<Rect> out;
    std::vector<size_t> arriba, aqui;  // the rectangles that reach down to this band, to the next
    const int celdas = (todo.w + ancho - 1) / ancho;
    std::vector<char> cambiada;  // per cell of the band
    for (int y0 = 0; y0 < todo.h; y0 += alto) {
        const int h = std::min(alto, todo.h - y0);
        // A run of changed cells joins the rectangle above it when that spans the same columns.
        auto cerrar = [&](int x0, int x1) {
            for (size_t i : arriba)
                if (out[i].x == x0 && out[i].w == x1 - x0) {
                    out[i].h += h;
                    aqui.push_back(i);
                    return;
                }
            aqui.push_back(out.size());
            out.push_back(Rect{x0, y0, x1 - x0, h});
        };
        // Most rows are as they were: each is compared whole, and only one that is not is
        // looked at cell by cell.
        cambiada.assign(size_t(celdas), 0);
        for (int y = y0; y < y0 + h; ++y) {
            if (std::memcmp(pantalla.row(y), anterior.row(y), size_t(todo.w) * 4) == 0) continue;
            for (int c = 0; c < celdas; ++c) {
                const int x0 = c * ancho, w = std::min(ancho, todo.w - x0);
                if (!cambiada[size_t(c)] && std::memcmp(pantalla.row(y) + x0, anterior.row(y) + x0, size_t(w) * 4) != 0)
                    cambiada[size_t(c)] = 1;
            }
        }
        // Each run of changed cells is brought up to date and told as one rectangle.
        for (int c = 0; c < celdas;) {
            if (!cambiada[size_t(c)]) {
                ++c;
                continue;
            }
            int fin = c;
            while (fin < celdas && cambiada[size_t(fin)]) ++fin;
            const int x0 = c * ancho, x1 = std::min(fin * ancho, todo.w);
            for (int y = y0; y < y0 + h; ++y) std::memcpy(anterior.row(y) + x0, pantalla.row(y) + x0, size_t(x1 - x0) * 4);
            cerrar(x0, x1);
            c = fin;
        }
        arriba.swap(aqui);
        aqui.clear();
    }
    return out;
}
