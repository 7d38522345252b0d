#include "title/silueta.h"
#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

namespace {

// General case, for ink that is not fully opaque: the silhouette's alpha at a pixel is the
// largest alpha among its eight neighbours, then silhouette and figure are blitted in turn.
void con_transparencias(Surface& surf, const Surface& figura, int ox, int oy, Rect caja) {
    Surface silueta = Surface::with_alpha(figura.w(), figura.h());
    for (int j = caja.y; j < caja.y + caja.h; ++j)
        for (int i = caja.x; i < caja.x + caja.w; ++i) {
            int a = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (dx || dy) a = std::max<int>(a, figura.get(i + dx, j + dy).a);
            silueta.set(i, j, Color(0, 0, 0, a));
        }
    surf.blit(silueta, ox + caja.x, oy + caja.y, caja);
    surf.blit(figura, ox + caja.x, oy + caja.y, caja);
}

}  // namespace

// The drawers make opaque shapes on a clear ground, and then eight copies shifted by one pixel
// and stacked by their alpha are simply opaque wherever a neighbour is: the figure's mask grown
// by one pixel each way. The masks are kept as bits, 64 pixels a word, and each pixel of the
// grown mask is written once: the figure's colour where it has ink, black around it.
void colocar_con_silueta(Surface& surf, const Surface& figura, double x, double y) {
    const int w = figura.w(), h = figura.h();
    if (!surf || w == 0 || h == 0) return;
    if (!figura.has_alpha()) {  // no clear ground, so no edge inside the canvas
        surf.blit(figura, x, y);
        return;
    }
    const int ox = to_pixel(x), oy = to_pixel(y);
    // Only the part of the canvas that lands on surf is worked out; its neighbours still count.
    const int i0 = std::max(0, -ox), i1 = std::min(w, surf.w() - ox);
    const int j0 = std::max(0, -oy), j1 = std::min(h, surf.h() - oy);
    if (i0 >= i1 || j0 >= j1) return;

    const int nw = (w + 63) / 64;
    // Row j of the mask at (j + 1) * nw, with a clear row above and below the canvas.
    std::vector<uint64_t> tinta(size_t(nw) * size_t(h + 2), 0);
    for (int j = std::max(0, j0 - 1); j < std::min(h, j1 + 1); ++j) {
        const uint32_t* fila = figura.row(j);
        uint64_t* m = &tinta[size_t(j + 1) * nw];
        uint32_t mezcla = 0;  // stays 0 while every alpha is 0 or 255
        for (int k = 0; k < nw; ++k) {
            const uint32_t* p = fila + k * 64;
            const int n = std::min(64, w - k * 64);
            uint64_t bits = 0;
            for (int b = 0; b < n; ++b) {
                const uint32_t a = p[b] >> 24;
                mezcla |= a * (255 - a);
                bits |= uint64_t(a >> 7) << b;
            }
            m[k] = bits;
        }
        if (mezcla) {
            con_transparencias(surf, figura, ox, oy, Rect{i0, j0, i1 - i0, j1 - j0});
            return;
        }
    }

    // Columns i0 .. i1 - 1 of each word.
    std::vector<uint64_t> columnas(size_t(nw), 0);
    for (int k = 0; k < nw; ++k) {
        const int a = std::clamp(i0 - k * 64, 0, 64), b = std::clamp(i1 - k * 64, 0, 64);
        if (a < b) columnas[k] = (b == 64 ? ~uint64_t(0) : (uint64_t(1) << b) - 1) & ~((uint64_t(1) << a) - 1);
    }
    const uint32_t opaco = surf.has_alpha() ? 0u : 0xFF000000u;
    std::vector<uint64_t> v(static_cast<size_t>(nw));
    for (int j = j0; j < j1; ++j) {
        const uint64_t* arriba = &tinta[size_t(j) * nw];
        const uint64_t* centro = arriba + nw;
        const uint64_t* abajo = centro + nw;
        bool algo = false;
        for (int k = 0; k < nw; ++k) {
            v[k] = arriba[k] | centro[k] | abajo[k];
            algo |= v[k] != 0;
        }
        if (!algo) continue;
        const uint32_t* f = figura.row(j);
        uint32_t* d = surf.row(oy + j) + ox;
        for (int k = 0; k < nw; ++k) {
            const uint64_t izq = k > 0 ? v[k - 1] >> 63 : 0, der = k + 1 < nw ? v[k + 1] << 63 : 0;
            uint64_t crecido = (v[k] | (v[k] << 1) | izq | (v[k] >> 1) | der) & columnas[k];
            while (crecido) {
                const int b = std::countr_zero(crecido);
                crecido &= crecido - 1;
                const int i = k * 64 + b;
                d[i] = (centro[k] >> b) & 1 ? f[i] | opaco : 0xFF000000u;
            }
        }
    }
}
