/*
 * Checks colocar_con_contorno against a plainer construction of the same picture. referencia
 * builds the rim from four shifted blits; the first test compares both results pixel by pixel over
 * random figures, plain and mirrored in turn, and the second covers figures with no ink or no
 * size.
 */
#include <gtest/gtest.h>
#include "actors/contorno.h"
#include "platform/random.h"

namespace {

// The rim as the figure's four shifted copies composed onto a transparent surface, then filled
// black under the minimum blend; silhouette and figure copied in that order.
Surface referencia(const Surface& fondo, const Surface& figura, int x, int y, bool espejo) {
    Surface sil = Surface::with_alpha(figura.w(), figura.h());
    sil.blit(figura, -1, 0);
    sil.blit(figura, 1, 0);
    sil.blit(figura, 0, -1);
    sil.blit(figura, 0, 1);
    // The minimum with (0, 0, 0, 255) takes the colour to black and leaves alpha as it was, since
    // no alpha exceeds 255.
    sil.fill_min(Color(0, 0, 0, 255));
    Surface out = fondo.copy();
    if (espejo) {
        out.blit(flip_h(sil), x, y);
        out.blit(flip_h(figura), x, y);
    } else {
        out.blit(sil, x, y);
        out.blit(figura, x, y);
    }
    return out;
}

TEST(ContornoTest, SameAsShiftedCopiesUnderTheMinimumBlend) {
    seed_random(21);
    for (int caso = 0; caso < 40; ++caso) {
        // Sparse blobs of opaque and translucent ink, some touching the edges.
        Surface fig = Surface::with_alpha(13, 9);
        for (int k = 0; k < 25; ++k) {
            // About one dot in four is translucent, so stacked alphas at the rim are compared too,
            // not just opaque ink.
            const int a = rand_int(0, 3) == 0 ? rand_int(1, 254) : 255;
            fig.set(rand_int(0, 12), rand_int(0, 8), Color(rand_int(0, 255), rand_int(0, 255), rand_int(0, 255), a));
        }
        Surface fondo = Surface::opaque(30, 20);
        fondo.fill(Color(40, 90, 160));
        // The 13 x 9 figure can hang over any side of the 30 x 20 target: at x = 20 it reaches
        // column 32.
        const int x = rand_int(-4, 20), y = rand_int(-4, 14);
        const bool espejo = caso % 2 == 1;
        Surface hecho = fondo.copy();
        colocar_con_contorno(hecho, fig, x, y, espejo);
        const Surface esperado = referencia(fondo, fig, x, y, espejo);
        for (int j = 0; j < 20; ++j)
            for (int i = 0; i < 30; ++i)
                ASSERT_EQ(hecho.get(i, j), esperado.get(i, j)) << "case " << caso << " at " << i << "," << j;
    }
}

TEST(ContornoTest, EmptyFigureLeavesTheTargetAlone) {
    Surface fondo = Surface::opaque(10, 10);
    fondo.fill(Color(1, 2, 3));
    colocar_con_contorno(fondo, Surface::with_alpha(6, 6), 2, 2);
    colocar_con_contorno(fondo, Surface::with_alpha(0, 0), 2, 2);
    for (int j = 0; j < 10; ++j)
        for (int i = 0; i < 10; ++i) ASSERT_EQ(fondo.get(i, j), Color(1, 2, 3));
}

}  // namespace
