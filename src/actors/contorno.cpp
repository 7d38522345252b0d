#include "actors/contorno.h"
#include <algorithm>
#include <cstdint>
#include <vector>

namespace {
uint32_t div255(uint32_t x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}
}  // namespace

// The silhouette has the pixels that four copies of the figure, shifted left, right, up and
// down and composed by their alpha in that order, then filled black under the minimum blend,
// would give; it is made in one pass, and only the box that holds ink is copied.
void colocar_con_contorno(Surface& surf, const Surface& figura, int x, int y, bool espejo) {
    const int w = figura.w(), h = figura.h();
    if (w == 0 || h == 0) return;
    const int pw = w + 2;
    std::vector<uint32_t> alfa(size_t(pw) * size_t(h + 2), 0);
    for (int j = 0; j < h; ++j) {
        const uint32_t* fila = figura.row(j);
        for (int i = 0; i < w; ++i) alfa[size_t(j + 1) * pw + size_t(i + 1)] = fila[i] >> 24;
    }
    Surface silueta = Surface::with_alpha(w, h);
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (int j = 0; j < h; ++j) {
        const uint32_t* c = &alfa[size_t(j + 1) * pw + 1];
        uint32_t* d = silueta.row(j);
        for (int i = 0; i < w; ++i) {
            const uint32_t der = c[i + 1], izq = c[i - 1], abajo = c[i + pw], arriba = c[i - pw];
            uint32_t a = 0;
            if (der == 255 || izq == 255 || abajo == 255 || arriba == 255) {
                a = 255;
            } else if ((der | izq | abajo | arriba) != 0) {
                for (uint32_t sa : {der, izq, abajo, arriba})
                    if (sa > 0) a = div255(sa * 255 + a * (255 - sa));
            }
            d[espejo ? w - 1 - i : i] = a << 24;
            if ((a | c[i]) != 0) {
                x0 = std::min(x0, i);
                x1 = std::max(x1, i);
                y0 = std::min(y0, j);
                y1 = j;
            }
        }
    }
    if (x1 < 0) return;
    if (espejo) {
        const int m0 = w - 1 - x1, m1 = w - 1 - x0;
        x0 = m0;
        x1 = m1;
    }
    const Rect caja{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
    surf.blit(silueta, x + x0, y + y0, caja);
    if (espejo) surf.blit(flip_h(figura), x + x0, y + y0, caja);
    else surf.blit(figura, x + x0, y + y0, caja);
}
