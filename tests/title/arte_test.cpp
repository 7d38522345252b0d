// The title's giant rabbit and the outline of the big figures, probed pixel by pixel.
#include <gtest/gtest.h>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>
#include "platform/random.h"
#include "title/conejo_gigante.h"
#include "title/silueta.h"
#include "arte_ayudas.h"

namespace {

using namespace arte;

const Color kBlanco(255, 255, 255), kAntifaz(190, 190, 190), kSombra(110, 110, 110);
const Color kTinta(30, 30, 30), kOreja(150, 150, 150), kRosa(255, 180, 180);

// The rabbit alone on a clear surface the size of its canvas, so that surface pixels are
// canvas pixels.
Surface conejo(double esc, double t = 0, std::string_view oreja = "", std::string_view guino = "") {
    const LienzoConejo l = lienzo_conejo_gigante(esc);
    Surface s = Surface::with_alpha(l.w, l.h);
    dibujar_conejo_gigante(s, l.cx, l.cy, esc, t, oreja, guino);
    return s;
}

// Named canvas positions of the rabbit at rest (t = 0), as the drawing is laid out.
struct Cara {
    double cabeza_y;
    int ojo_izq_x, ojo_der_x, ojo_y, mancha_y;
};
Cara cara(double esc) {
    const LienzoConejo l = lienzo_conejo_gigante(esc);
    const double cabeza_y = l.cy - 0.8 * 150 * esc - 70 * esc;
    return Cara{cabeza_y, int(l.cx - 34 * esc), int(l.cx + 34 * esc), int(cabeza_y + 55 * esc),
                int(cabeza_y + 50 * esc)};
}

TEST(ConejoGigante, CanvasSizeAndCentreByScale) {
    struct Caso {
        double esc;
        LienzoConejo l;
        int fondo_cuerpo;  // last row of the body at rest, canvas rows
    };
    for (const Caso& c : {Caso{1.0, {400, 520, 200, 322}, 396}, Caso{0.5, {200, 260, 100, 161}, 197},
                          Caso{0.3, {120, 156, 60, 96}, 117}, Caso{0.2, {80, 104, 40, 64}, 78}}) {
        SCOPED_TRACE(c.esc);
        EXPECT_EQ(lienzo_conejo_gigante(c.esc), c.l);
        // Placed with (cx, cy) on (500, 600): nothing lands outside the canvas rectangle there,
        // and the body's lowest row sits where the canvas puts it.
        Surface s = Surface::with_alpha(1000, 1200);
        dibujar_conejo_gigante(s, 500, 600, c.esc, 0, "", "");
        const int ox = 500 - c.l.cx, oy = 600 - c.l.cy;
        const Caja k = caja_de(s, [](Color p, int, int) { return p.a != 0; });
        ASSERT_FALSE(k.vacia());
        EXPECT_GE(k.x0, ox);
        EXPECT_GE(k.y0, oy);
        EXPECT_LT(k.x1, ox + c.l.w);
        EXPECT_LT(k.y1, oy + c.l.h);
        EXPECT_EQ(s.get(500, oy + c.fondo_cuerpo), kBlanco);
        EXPECT_EQ(s.get(500, oy + c.fondo_cuerpo + 1), kRim);
        EXPECT_EQ(s.get(500, oy + c.fondo_cuerpo + 2), kClaro);
    }
    // A fractional placement is cut toward zero: the same picture one pixel further on.
    Surface a = Surface::with_alpha(600, 700), b = Surface::with_alpha(600, 700);
    dibujar_conejo_gigante(a, 300, 400, 1.0, 0, "", "");
    dibujar_conejo_gigante(b, 300.9, 400.9, 1.0, 0, "", "");
    EXPECT_EQ(diferencia(a, b), "");
}

TEST(ConejoGigante, WorkedExampleAtFullSize) {
    const Surface s = conejo(1.0);
    struct Sonda {
        int x, y;
        Color c;
        const char* que;
    };
    for (const Sonda& p : {
             Sonda{200, 132, kBlanco, "head top"},        Sonda{200, 131, kRim, "rim over the head"},
             Sonda{200, 130, kClaro, "clear above"},      Sonda{166, 187, kTinta, "left pupil"},
             Sonda{234, 187, kTinta, "right pupil"},      Sonda{163, 184, kBlanco, "left highlight"},
             Sonda{231, 184, kBlanco, "right highlight"}, Sonda{166, 155, kAntifaz, "left patch"},
             Sonda{234, 210, kAntifaz, "right patch"},    Sonda{200, 223, kRosa, "nose"},
             Sonda{105, 322, kBlanco, "body's left edge"}, Sonda{104, 322, kRim, "rim left of body"},
             Sonda{137, 256, kSombra, "neck shadow, left"},  Sonda{258, 256, kSombra, "neck shadow, right"},
             Sonda{200, 268, kBlanco, "head over the shadow"},
         }) {
        EXPECT_EQ(s.get(p.x, p.y), p.c) << p.que << " at " << p.x << "," << p.y;
    }
}

TEST(ConejoGigante, PawRimsByScale) {
    // The paws hang over the white body, so their grey shows on it: across the middle of the left
    // paw, one grey run where the paw is filled grey, else its two rim crossings.
    struct Caso {
        double esc;
        int ancho_borde;  // 0: the whole paw is grey
    };
    for (const Caso& c : {Caso{0.2, 0}, Caso{0.3, 0}, Caso{0.49, 0}, Caso{0.5, 1}, Caso{0.9, 1}, Caso{1.0, 2}}) {
        SCOPED_TRACE(c.esc);
        const Surface s = conejo(c.esc);
        const LienzoConejo l = lienzo_conejo_gigante(c.esc);
        // Along the row through the middle of the left paw, the grey runs' widths.
        const double patita_y = cara(c.esc).cabeza_y + 0.9 * 140 * c.esc;
        const int fila = int(patita_y + 40 * c.esc);
        std::vector<int> corridas;
        int n = 0;
        for (int x = 0; x <= l.cx; ++x) {
            if (s.get(x, fila) == kAntifaz) ++n;
            else if (n) corridas.push_back(n), n = 0;
        }
        if (n) corridas.push_back(n);
        ASSERT_EQ(corridas.size(), c.ancho_borde == 0 ? 1u : 2u);
        if (c.ancho_borde == 0) {
            EXPECT_GE(corridas[0], int(40 * c.esc) - 3);  // filled across
            continue;
        }
        // A slanted band is a little wider across a row than its width.
        for (int w : corridas) {
            EXPECT_GE(w, c.ancho_borde);
            EXPECT_LE(w, c.ancho_borde + 1);
        }
    }
}

TEST(ConejoGigante, HighlightOnlyFromAThirdUp) {
    for (double esc : {0.2, 0.3, 0.33, 0.34, 0.5, 1.0}) {
        SCOPED_TRACE(esc);
        const Surface s = conejo(esc);
        const Cara f = cara(esc);
        const int r = int(10 * esc);
        int blancos = 0, negros = 0;
        for (int y = f.ojo_y - r; y <= f.ojo_y + r; ++y)
            for (int x = f.ojo_izq_x - r; x <= f.ojo_izq_x + r; ++x) {
                blancos += s.get(x, y) == kBlanco;
                negros += s.get(x, y) == kTinta;
            }
        EXPECT_GT(negros, 0);
        if (esc < 1.0 / 3) EXPECT_EQ(blancos, 0);
        else EXPECT_GT(blancos, 0);
    }
}

TEST(ConejoGigante, WinkClosesOnlyTheNamedEye) {
    struct Caso {
        std::string guino;
        bool izq_cerrado, der_cerrado;
    };
    for (const Caso& c : {Caso{"", false, false}, Caso{"izq", true, false}, Caso{"der", false, true},
                          Caso{"IZQ", false, false}, Caso{"ambos", false, false}}) {
        SCOPED_TRACE(c.guino);
        const Surface s = conejo(1.0, 0, "", c.guino);
        for (int lado = 0; lado < 2; ++lado) {
            const int x = lado == 0 ? 166 : 234;
            const bool cerrado = lado == 0 ? c.izq_cerrado : c.der_cerrado;
            if (cerrado) {
                // A line 4 wide across the pupil's row, from x - 10 to x + 10; the patch about it.
                for (int y = 186; y <= 189; ++y) {
                    EXPECT_EQ(s.get(x - 10, y), kTinta);
                    EXPECT_EQ(s.get(x + 10, y), kTinta);
                }
                EXPECT_EQ(s.get(x - 11, 187), kAntifaz);
                EXPECT_EQ(s.get(x + 11, 187), kAntifaz);
                EXPECT_EQ(s.get(x, 185), kAntifaz);
                EXPECT_EQ(s.get(x, 190), kAntifaz);
                EXPECT_EQ(s.get(x - 3, 184), kAntifaz);  // no highlight
            } else {
                EXPECT_EQ(s.get(x, 180), kTinta);  // round pupil, radius 10
                EXPECT_EQ(s.get(x - 3, 184), kBlanco);
            }
        }
    }
    // Below a quarter the closed eye's line is 0 wide: only the patch shows.
    const Surface chico = conejo(0.24, 0, "", "izq");
    const Cara f = cara(0.24);
    for (int y = f.ojo_y - 3; y <= f.ojo_y + 3; ++y)
        for (int x = f.ojo_izq_x - 3; x <= f.ojo_izq_x + 3; ++x) EXPECT_EQ(chico.get(x, y), kAntifaz) << x << "," << y;
}

TEST(ConejoGigante, BreathMovesHeadByOnceAndPawsByTwice) {
    // At t = pi/4 the breath is 8 esc: everything above the paws lies 8 pixels lower, the paws 16.
    const Surface a = conejo(1.0, 0), b = conejo(1.0, kPi / 4);
    EXPECT_EQ(diferencia(a, b, Rect{0, 0, 400, 250}, 8), "");
    // The paws' lower ends, between the hanging ears, inside the body.
    int grises = 0;
    for (int y = 280; y < 370; ++y)
        for (int x = 160; x <= 240; ++x) {
            const bool gris = a.get(x, y) == kAntifaz;
            grises += gris;
            ASSERT_EQ(b.get(x, y + 16) == kAntifaz, gris) << x << "," << y;
        }
    EXPECT_GT(grises, 50);
}

// Rows of whisker ink along one column.
std::vector<int> filas_de_bigote(const Surface& s, int x) {
    std::vector<int> v;
    for (int y = 200; y <= 245; ++y)
        if (s.get(x, y) == kTinta) v.push_back(y);
    return v;
}

TEST(ConejoGigante, WhiskersLevelWhereTheTwitchIsZero) {
    // At esc 1 and rest the roots lie on rows 217 and 227, 25 pixels either side of cx, the tips
    // 95 out, each whisker 3 wide. Where sin(12 t) and the breath are 0 the four are level.
    const std::vector<int> nivel = {216, 217, 218, 226, 227, 228};
    for (double t : {0.0, kPi / 2, 3 * kPi / 2}) {
        SCOPED_TRACE(t);
        const Surface s = conejo(1.0, t);
        for (int x : {105, 106, 140, 174, 226, 260, 294, 295}) EXPECT_EQ(filas_de_bigote(s, x), nivel) << "column " << x;
    }
    // At t = pi/24 the twitch is +6 (and the breath 8 sin(pi/12)): roots on rows 219 and 229;
    // the left pair closes, its tips crossing on rows 225 and 223; the right pair opens to 213 and 235.
    const Surface s = conejo(1.0, kPi / 24);
    EXPECT_EQ(filas_de_bigote(s, 174), (std::vector<int>{218, 219, 220, 228, 229, 230}));
    EXPECT_EQ(filas_de_bigote(s, 105), (std::vector<int>{222, 223, 224, 225, 226}));
    EXPECT_EQ(filas_de_bigote(s, 295), (std::vector<int>{212, 213, 214, 234, 235, 236}));
    // Below a third the whiskers are 0 wide: no ink outside the eyes.
    const Surface chico = conejo(0.3, 0);
    const Cara f = cara(0.3);
    for (int y = int(f.cabeza_y + 80 * 0.3); y < int(f.cabeza_y + 100 * 0.3); ++y)
        for (int x = 0; x < chico.w(); ++x) EXPECT_NE(chico.get(x, y), kTinta) << x << "," << y;
}

Caja caja_oreja(const Surface& s, int x0, int x1) {
    return caja_de(s, [&](Color p, int x, int) { return x >= x0 && x <= x1 && p == kOreja; });
}

TEST(ConejoGigante, HangingEarsTurnOutwardFromTheirAnchors) {
    // Each hanging ear: a 40 x 165 ellipse turned 15 degrees, its turned canvas (82 x 170) hung
    // by the middle of its top edge from (200 -/+ 92.8, 171.2). The left one turns clockwise, so
    // its top leans right and its lower end swings left; the right one the other way.
    const Surface s = conejo(1.0);
    struct Caso {
        int x0, x1;
        double centro_x;
        int signo;  // +1: the top lies right of the bottom
    };
    for (const Caso& c : {Caso{0, 160, 66 + 41, +1}, Caso{240, 399, 251 + 41, -1}}) {
        SCOPED_TRACE(c.centro_x);
        const Caja k = caja_oreja(s, c.x0, c.x1);
        ASSERT_FALSE(k.vacia());
        // The turned ellipse's own extent: 2 sqrt(20^2 cos^2 + 82.5^2 sin^2) across, and so on.
        EXPECT_NEAR(k.x1 - k.x0 + 1, 57.6, 2.0);
        EXPECT_NEAR(k.y1 - k.y0 + 1, 159.7, 2.0);
        EXPECT_NEAR((k.x0 + k.x1 + 1) / 2.0, c.centro_x, 1.5);
        EXPECT_NEAR((k.y0 + k.y1 + 1) / 2.0, 171 + 85, 1.5);
        // Which way it turned: the columns of its top row and of its bottom row.
        double arriba = 0, abajo = 0;
        int na = 0, nb = 0;
        for (int x = c.x0; x <= c.x1; ++x) {
            if (s.get(x, k.y0) == kOreja) arriba += x, ++na;
            if (s.get(x, k.y1) == kOreja) abajo += x, ++nb;
        }
        ASSERT_GT(na * nb, 0);
        EXPECT_GT(c.signo * (arriba / na - abajo / nb), 30);
    }
}

TEST(ConejoGigante, LiftedEarLiesLevelAndTheOtherHangs) {
    // Lifted at esc 1: 120 x 45, spanning x 10.6 to 130.6 (left) and y from 171.2 - 22.5.
    struct Caso {
        std::string oreja;
        bool izq_levantada, der_levantada;
    };
    for (const Caso& c : {Caso{"izq", true, false}, Caso{"der", false, true}, Caso{"", false, false},
                          Caso{"Izq", false, false}, Caso{"ambas", false, false}}) {
        SCOPED_TRACE(c.oreja);
        const Surface s = conejo(1.0, 0, c.oreja);
        const Caja izq = caja_oreja(s, 0, 199), der = caja_oreja(s, 200, 399);
        if (c.izq_levantada) {
            EXPECT_EQ(izq.x0, 10);
            EXPECT_EQ(izq.x1, 129);
            EXPECT_EQ(izq.y0, 148);
            EXPECT_EQ(izq.y1, 192);
            EXPECT_EQ(s.get(9, 170), kRim);
            EXPECT_EQ(s.get(8, 170), kClaro);
        } else {
            EXPECT_NEAR(izq.y1 - izq.y0 + 1, 159.7, 2.0) << "left ear hangs";
        }
        if (c.der_levantada) {
            // 200 + 70.4 - 1 = 269.4 to 389.4.
            EXPECT_EQ(der.x0, 269);
            EXPECT_EQ(der.x1, 388);
            EXPECT_EQ(der.y0, 148);
            EXPECT_EQ(der.y1, 192);
        } else {
            EXPECT_NEAR(der.y1 - der.y0 + 1, 159.7, 2.0) << "right ear hangs";
        }
    }
    // At esc 0.3 a lifted ear is 36 x 13.
    const Surface s = conejo(0.3, 0, "izq");
    const Caja k = caja_oreja(s, 0, 59);
    EXPECT_EQ(k.x1 - k.x0 + 1, 36);
    EXPECT_EQ(k.y1 - k.y0 + 1, 13);
}

// Pixels of the final picture that belong to the figure (neither clear nor the rim's black).
bool tinta(const Surface& s, int x, int y) {
    const Color p = s.get(x, y);
    return p.a != 0 && p != kRim;
}

TEST(ConejoGigante, OutlineIsOnePixelAllRoundDiagonalsIncluded) {
    // The rabbit has no pure black of its own, so the rim is exactly the pure black pixels:
    // they must be the figure grown by one pixel in all eight directions, less the figure.
    for (double esc : {1.0, 0.5, 0.2}) {
        for (const char* oreja : {"", "izq", "der"}) {
            SCOPED_TRACE(std::to_string(esc) + " " + oreja);
            const Surface s = conejo(esc, 0.3, oreja, "izq");
            int diagonales = 0;
            for (int y = 0; y < s.h(); ++y)
                for (int x = 0; x < s.w(); ++x) {
                    if (tinta(s, x, y)) continue;
                    bool vecino = false, recto = false;
                    for (int dy = -1; dy <= 1; ++dy)
                        for (int dx = -1; dx <= 1; ++dx)
                            if (tinta(s, x + dx, y + dy)) {
                                vecino = true;
                                recto |= dx == 0 || dy == 0;
                            }
                    ASSERT_EQ(s.get(x, y) == kRim, vecino) << x << "," << y;
                    diagonales += vecino && !recto;
                }
            EXPECT_GT(diagonales, 0) << "convex corners get their diagonal rim pixel";
        }
    }
}

TEST(ConejoGigante, NoRimWhereOnePartLiesOverAnother) {
    const Surface s = conejo(1.0);
    // The right hanging ear's top lies over the head's right edge: from the head's middle out,
    // rows 178 to 200 run white, patch grey, ear grey past where the head ends, then the rim.
    for (int y = 178; y <= 200; ++y) {
        int x = 200;
        while (tinta(s, x + 1, y)) ++x;
        const double borde_cabeza = 200 + 80 * std::sqrt(1 - std::pow((y + 0.5 - 202) / 70, 2));
        EXPECT_GT(x, borde_cabeza) << "row " << y;
        EXPECT_EQ(s.get(x, y), kOreja) << "row " << y;
        for (int i = 200; i <= x; ++i) ASSERT_NE(s.get(i, y), kRim) << i << "," << y;
        EXPECT_EQ(s.get(x + 1, y), kRim);
    }
    // The whiskers cross the hanging ears: right above and below a whisker there is ear grey.
    for (int x : {112, 117, 283, 288}) {
        EXPECT_EQ(s.get(x, 215), kOreja) << x;
        EXPECT_EQ(s.get(x, 219), kOreja) << x;
    }
    // A lifted ear over the head's side: ear grey runs straight into the head's white.
    const Surface l = conejo(1.0, 0, "izq");
    for (int y = 168; y <= 180; ++y)
        for (int x = 100; x <= 140; ++x) ASSERT_NE(l.get(x, y), kRim) << x << "," << y;
}

TEST(ConejoGigante, SameArgumentsSamePicture) {
    EXPECT_EQ(diferencia(conejo(0.7, 1.234, "der", "izq"), conejo(0.7, 1.234, "der", "izq")), "");
}

TEST(ConejoGigante, DegenerateScalesDrawNothing) {
    // A scale of 0, below 0 or not a number makes an empty canvas: the target is left as it was.
    Surface s = Surface::opaque(50, 50);
    s.fill(Color(5, 6, 7));
    const Surface antes = s.copy();
    for (double esc : {0.0, 0.001, -1.0, std::nan("")}) dibujar_conejo_gigante(s, 25, 25, esc, 1.0, "izq", "der");
    EXPECT_EQ(diferencia(s, antes), "");
}

// ---- the outline helper against its literal definition ----

// Eight copies of the figure, each one pixel off in one direction, stacked by their alpha and
// then filled black under the minimum blend.
Surface silueta_literal(const Surface& fig) {
    Surface sil = Surface::with_alpha(fig.w(), fig.h());
    for (int d = 0; d < 9; ++d)
        if (d != 4) sil.blit(fig, d % 3 - 1, d / 3 - 1);
    sil.fill_min(Color(0, 0, 0, 255));
    return sil;
}

TEST(Silueta, SameAsEightShiftedCopiesUnderTheMinimumBlend) {
    seed_random(12);
    for (int caso = 0; caso < 60; ++caso) {
        // Opaque dots and blobs, some on the canvas edges, placed partly off the target too.
        Surface fig = Surface::with_alpha(15, 11);
        for (int k = 0; k < 20; ++k)
            fig.set(rand_int(0, 14), rand_int(0, 10), Color(rand_int(1, 255), rand_int(0, 255), rand_int(0, 255)));
        const bool alfa = caso % 3 == 2;
        Surface fondo = alfa ? Surface::with_alpha(30, 24) : Surface::opaque(30, 24);
        fondo.fill(Color(40, 90, 160, alfa ? 120 : 255));
        const int x = rand_int(-5, 22), y = rand_int(-5, 18);
        Surface esperado = fondo.copy();
        esperado.blit(silueta_literal(fig), x, y);
        esperado.blit(fig, x, y);
        // Fractions are cut toward zero.
        colocar_con_silueta(fondo, fig, x + (x < 0 ? -0.7 : 0.7), y + (y < 0 ? -0.2 : 0.2));
        ASSERT_EQ(diferencia(fondo, esperado), "") << "case " << caso;
    }
}

TEST(Silueta, TranslucentInkStillGetsItsRim) {
    Surface fig = Surface::with_alpha(5, 5);
    fig.set(2, 2, Color(200, 10, 10, 128));
    Surface s = Surface::opaque(5, 5);
    s.fill(Color(255, 255, 255));
    colocar_con_silueta(s, fig, 0, 0);
    EXPECT_EQ(s.get(1, 1), Color(127, 127, 127));  // half black over white
    EXPECT_EQ(s.get(0, 0), Color(255, 255, 255));
    EXPECT_NE(s.get(2, 2), Color(255, 255, 255));
}

}  // namespace
