// The title's peeking rat and collector, probed pixel by pixel.
#include <gtest/gtest.h>
#include <cmath>
#include <optional>
#include <string>
#include <vector>
#include "arte_ayudas.h"
#include "display/ventana.h"
#include "modelo/config.h"
#include "title/prota.h"
#include "title/rata_asomando.h"

namespace {

using namespace arte;

// ---- the peeking rat ----

// The rat draws on a title canvas of SCREEN_W x SCREEN_H; the tests use a small one.
class RataAsomando : public ::testing::Test {
protected:
    // The layout size is global, so the old values are kept in w_ and h_ and TearDown puts them
    // back; without that, later tests in the same process would run on a 400 x 300 layout.
    void SetUp() override {
        w_ = SCREEN_W;
        h_ = SCREEN_H;
        SCREEN_W = 400;
        SCREEN_H = 300;
    }
    void TearDown() override {
        SCREEN_W = w_;
        SCREEN_H = h_;
    }
    // Each call paints a single rat on a fresh flat background, so pictures can be compared
    // without traces of an earlier one. The clock t moves the bob and the glance, while estado and
    // timer together set how far the rat is pushed beyond its edge.
    static Surface dibujo(std::string_view lado, double t, int estado, double timer, double esc = 1.0) {
        Surface s = Surface::opaque(SCREEN_W, SCREEN_H);
        s.fill(kFondo);
        dibujar_rata_asomando(s, lado, t, esc, estado, timer);
        return s;
    }
    // The bounding box of whatever differs from the background. It is empty when the rat lies
    // wholly beyond the edge, so callers check vacia() before they use the corners.
    static Caja tocado(const Surface& s) {
        return caja_de(s, [](Color p, int, int) { return p != kFondo; });
    }
    static constexpr int kYBase = 210;  // int(300 * 0.7)
    static inline const Color kFondo{20, 120, 40};
    static inline const Color kCabeza{80, 80, 80}, kNariz{255, 80, 80};

private:
    int w_ = 0, h_ = 0;
};

TEST_F(RataAsomando, OffsetByStateAndTimer) {
    // At t = 0 the head's rim reaches 55 pixels right of the axis and 56 left of it.
    struct Caso {
        int estado;
        double timer;
        int offset;
    };
    // The slide covers 60 pixels in 0.8 s and is cut to whole pixels: peeking at 0.1 s gives 60 *
    // (1 - 0.1 / 0.8) = 52.5, hence 52. Past 0.8 s it stays at its end value, and the unknown
    // states 7 and -1 draw as hidden.
    for (const Caso& c : {Caso{RATA_ASOMANDO, 0, 60}, Caso{RATA_ASOMANDO, 0.1, 52}, Caso{RATA_ASOMANDO, 0.4, 30},
                          Caso{RATA_ASOMANDO, 0.8, 0}, Caso{RATA_ASOMANDO, 9, 0}, Caso{RATA_VOLVIENDO, 0, 0},
                          Caso{RATA_VOLVIENDO, 0.4, 30}, Caso{RATA_VOLVIENDO, 0.8, 60}, Caso{RATA_VOLVIENDO, 5, 60},
                          Caso{RATA_FUERA, 0, 0}, Caso{RATA_FUERA, 3, 0}, Caso{RATA_ESCONDIDA, 0, 60},
                          Caso{RATA_ESCONDIDA, 0.4, 60}, Caso{7, 0.4, 60}, Caso{-1, 0, 60}}) {
        SCOPED_TRACE(std::to_string(c.estado) + " at " + std::to_string(c.timer));
        const Caja izq = tocado(dibujo("izq", 0, c.estado, c.timer));
        const Caja der = tocado(dibujo("der", 0, c.estado, c.timer));
        // From an offset of 56 on, the left rat's last column, 55 - offset, is negative and the
        // right rat's first, 400 + offset - 56, is at least 400, so neither picture has a pixel to
        // measure.
        if (c.offset >= 56) {
            EXPECT_TRUE(izq.vacia());
            EXPECT_TRUE(der.vacia());
            continue;
        }
        ASSERT_FALSE(izq.vacia());
        ASSERT_FALSE(der.vacia());
        EXPECT_EQ(izq.x0, 0);
        // The two sides differ by a pixel because the figure reaches 55 one way and 56 the other.
        // At offset 52 the left rat ends on column 3 and the right one starts on column 396.
        EXPECT_EQ(izq.x1, 55 - c.offset);
        EXPECT_EQ(der.x0, 400 + c.offset - 56);
        EXPECT_EQ(der.x1, 399);
    }
    // Peeking in from 0 draws exactly the hidden rat; from 0.8 on exactly the rat that is out.
    for (double t : {0.0, 0.7, 2.1}) {
        EXPECT_EQ(diferencia(dibujo("izq", t, RATA_ASOMANDO, 0.8), dibujo("izq", t, RATA_FUERA, 0)), "");
        EXPECT_EQ(diferencia(dibujo("der", t, RATA_VOLVIENDO, 0), dibujo("der", t, RATA_FUERA, 0)), "");
        EXPECT_EQ(diferencia(dibujo("der", t, RATA_VOLVIENDO, 0.8), dibujo("der", t, RATA_ESCONDIDA, 0)), "");
    }
}

// The side is compared exactly, capitals included, and whatever fails the comparison falls to the
// right edge. Fully out there, the rat starts at 400 - 56 = 344.
TEST_F(RataAsomando, AnySideButIzqIsTheRightEdge) {
    for (const char* lado : {"der", "", "IZQ", "left"}) {
        const Caja k = tocado(dibujo(lado, 0, RATA_FUERA, 0));
        EXPECT_EQ(k.x1, 399) << lado;
        EXPECT_EQ(k.x0, 344) << lado;
    }
}

// With no offset the axis lies on column 0, so just the right half of the figure can be probed. At
// t = 0 bob and glance are both zero; the eye row is 210 - 42 = 168 and the nose row 210 - 22 =
// 188.
TEST_F(RataAsomando, PartsAtRestOnTheLeftEdge) {
    const Surface s = dibujo("izq", 0, RATA_FUERA, 0);
    struct Sonda {
        int x, y;
        Color c;
        const char* que;
    };
    for (const Sonda& p : {
             Sonda{0, kYBase - 1, kCabeza, "head's bottom row"}, Sonda{0, kYBase, NEGRO, "its rim on y_base"},
             Sonda{0, kYBase + 1, kFondo, "below the chin"},      Sonda{0, 188, kNariz, "nose on the axis"},
             Sonda{8, 188, kNariz, "nose radius 8"},             Sonda{9, 188, kCabeza, "past the nose"},
             Sonda{20, 168, NEGRO, "second eye, 20 right"},      Sonda{26, 168, NEGRO, "eye radius 6"},
             Sonda{27, 168, kCabeza, "past the eye"},           Sonda{20, 110, GRIS_CLARO, "second ear"},
             Sonda{20, 99, NEGRO, "ear's rim"},                  Sonda{5, kYBase + 12, GRIS_OSCURO, "upper paw"},
             Sonda{5, kYBase + 9, NEGRO, "its rim"},             Sonda{5, kYBase + 24, GRIS_OSCURO, "lower paw"},
             Sonda{12, kYBase + 15, NEGRO, "paw's right rim"},   Sonda{13, kYBase + 15, kFondo, "right of the paw"},
         }) {
        EXPECT_EQ(s.get(p.x, p.y), p.c) << p.que << " at " << p.x << "," << p.y;
    }
}

// Centre of the eye seen in [x0, x1] on its row: the middle of the run of black inside the head.
std::optional<double> centro_ojo(const Surface& s, int fila, int x0, int x1) {
    // The first and last black columns are kept and gaps between them are ignored, so the range
    // passed in must hold a single eye and no other black part.
    int a = -1, b = -1;
    for (int x = x0; x <= x1; ++x)
        if (s.get(x, fila) == NEGRO) {
            if (a < 0) a = x;
            b = x;
        }
    if (a < 0) return std::nullopt;
    // Dividing by 2.0 keeps a half when the run has an even width, so an eye that grew on one side
    // would show. At rest the run 14 to 26 gives 20.
    return (a + b) / 2.0;
}

TEST_F(RataAsomando, GlanceIsCutTowardZeroAndNotMirrored) {
    struct Caso {
        double t;
        int mirada;
    };
    // The sine is placed where cutting and rounding disagree: -5.7 must give -5 and 5.94 must give
    // 5, while rounding would give -6 and 6. Adding pi makes the sine negative with t still
    // positive.
    const double t57 = (kPi + std::asin(0.95)) / 3.5;   // sin(3.5 t) 6 = -5.7
    const double t594 = std::asin(0.99) / 3.5;          // 5.94
    for (const Caso& c : {Caso{0, 0}, Caso{t57, -5}, Caso{t594, 5}, Caso{kPi / 7, 6}, Caso{3 * kPi / 7, -6}}) {
        SCOPED_TRACE(c.t);
        const int fila = int(kYBase - 42 + std::sin(c.t * 2.0) * 10);
        const Surface izq = dibujo("izq", c.t, RATA_FUERA, 0), der = dibujo("der", c.t, RATA_FUERA, 0);
        // An eye of radius 6 moved by up to 6 pixels spans columns 8 to 32 on the left edge and
        // 368 to 392 on the right, so both scans hold it at the extremes of the glance.
        const auto a = centro_ojo(izq, fila, 8, 40), b = centro_ojo(der, fila, 360, 392);
        ASSERT_TRUE(a && b);
        EXPECT_EQ(*a, 20 + c.mirada);
        // The glance has the same sign on both edges: at +6 the eyes stand at 26 and 386, both
        // moved to the right.
        EXPECT_EQ(*b, 380 + c.mirada);
    }
}

TEST_F(RataAsomando, BobMovesEveryPart) {
    // At t = pi/4 the bob is +10: the whole figure lies 10 rows lower than at t = 0; at 3 pi/4, 10 higher.
    const Surface a = dibujo("izq", 0, RATA_FUERA, 0);
    for (double t : {kPi / 4, 3 * kPi / 4}) {
        // Rounding guards against a sine that lands a hair short of 1, which a plain cast would
        // turn into 9 rows instead of 10.
        const int d = int(std::lround(std::sin(2 * t) * 10));
        const Surface b = dibujo("izq", t, RATA_FUERA, 0);
        // The eyes are left out: the glance moves them too.
        for (int y = 40; y < 260; ++y)
            for (int x = 0; x < 60; ++x) {
                // The block is given in the coordinates of the resting picture and reaches column
                // 34, beyond the 32 an eye can touch. The rows compared, 40 to 259, stay on the
                // canvas when shifted by 10 either way.
                if (x <= 34 && y >= 150 && y <= 186) continue;
                ASSERT_EQ(b.get(x, y + d), a.get(x, y)) << x << "," << y << " t " << t;
            }
    }
}

// ---- the collector ----

Surface prota(std::string_view dir, bool abierta) {
    // The canvas starts fully transparent and the figure is centred on it, so an alpha of zero
    // later marks the pixels the collector does not cover.
    Surface s = Surface::with_alpha(260, 240);
    dibujar_prota(s, 130, 120, dir, abierta);
    return s;
}

const Color kCuerpo(180, 180, 200), kTapa(210, 210, 230), kSoporte(150, 150, 170), kPalo(120, 90, 60);

TEST(Prota, LidRowsWithMouthShutAndOpen) {
    struct Caso {
        bool abierta;
        int tapa0, tapa1;
    };
    // Opening the mouth moves the lid's 26 rows down by 14, from 110-135 to 124-149, and leaves
    // its shape and columns alone in both directions.
    for (const Caso& c : {Caso{false, 110, 135}, Caso{true, 124, 149}}) {
        SCOPED_TRACE(c.abierta);
        for (const char* dir : {"der", "izq"}) {
            const Surface s = prota(dir, c.abierta);
            EXPECT_EQ(s.get(130, 100), kCuerpo);
            EXPECT_EQ(s.get(130, c.tapa0), kTapa);
            EXPECT_EQ(s.get(130, c.tapa1), kTapa);
            EXPECT_EQ(s.get(130, c.tapa1 + 1), kRim);
            EXPECT_EQ(s.get(130, c.tapa1 + 2), kClaro);
            EXPECT_EQ(s.get(56, c.tapa0 + 5), kTapa);
            EXPECT_EQ(s.get(204, c.tapa0 + 5), kTapa);
            if (c.abierta) {
                // The gap: the body's lower edge on row 110, a rim row on each side, clear between.
                EXPECT_EQ(s.get(130, 110), kCuerpo);
                EXPECT_EQ(s.get(130, 111), kRim);
                for (int y = 112; y <= 122; ++y) EXPECT_EQ(s.get(130, y), kClaro) << y;
                EXPECT_EQ(s.get(130, 123), kRim);
            }
        }
    }
}

TEST(Prota, FacingOnlyDerKeepsTheStickOnTheLeft) {
    const Surface der = prota("der", false), izq = prota("izq", false);
    struct Caso {
        const Surface* s;
        int palo_x, soporte_x, ojo1, ojo2, fuera;  // fuera: the column just beyond the socket
    };
    // The second case is the first mirrored by x -> 259 - x: the stick's columns 59 to 70 become
    // 189 to 200, and the column beyond the socket goes from 48 to 211.
    for (const Caso& c : {Caso{&der, 59, 49, 100, 125, 48}, Caso{&izq, 189, 179, 135, 160, 211}}) {
        SCOPED_TRACE(c.palo_x);
        EXPECT_EQ(c.s->get(c.palo_x, 20), kPalo);
        EXPECT_EQ(c.s->get(c.palo_x + 11, 20), kPalo);
        EXPECT_EQ(c.s->get(c.palo_x + 6, 5), kPalo);  // the pointed tip
        EXPECT_EQ(c.s->get(c.palo_x - 1, 20), kRim);
        EXPECT_EQ(c.s->get(c.soporte_x + 1, 100), kSoporte);
        EXPECT_EQ(c.s->get(c.fuera, 92), kRim);
        EXPECT_EQ(c.s->get(c.ojo1, 37), NEGRO);
        EXPECT_EQ(c.s->get(c.ojo2, 37), NEGRO);
        // Row 37 is above the body, which starts at row 55, so the space between the eyes is bare
        // canvas.
        EXPECT_EQ(c.s->get(c.ojo1 + 12, 37), kClaro);
    }
    // Anything but "der" is the mirrored figure, pixel for pixel.
    for (const char* dir : {"", "IZQ", "Der", "derecha"}) EXPECT_EQ(diferencia(prota(dir, true), prota("izq", true)), "") << dir;
}

TEST(Prota, RimFollowsTheWholeSilhouetteOnly) {
    const Surface s = prota("der", false);
    // Diagonal rim at the body's upper left corner (75, 55).
    EXPECT_EQ(s.get(74, 54), kRim);
    // The rim is one pixel thick even on the diagonal, so the next pixel outwards is already
    // clear.
    EXPECT_EQ(s.get(73, 53), kClaro);
    // No rim where the stick stands in the socket, nor where the socket meets the body.
    for (int x = 53; x <= 195; ++x) EXPECT_NE(s.get(x, 83), kRim) << x;
    for (int x = 49; x <= 198; ++x) EXPECT_NE(s.get(x, 92), kRim) << x;
    EXPECT_EQ(s.get(199, 92), kRim);
    for (int x = 56; x <= 203; ++x) EXPECT_NE(s.get(x, 110), kRim) << "lid meets body at " << x;
}

TEST(Prota, NothingOutsideItsCanvas) {
    Caja todo;
    for (const char* dir : {"der", "izq"})
        for (bool abierta : {false, true}) {
            const Surface s = prota(dir, abierta);
            const Caja k = caja_de(s, [](Color p, int, int) { return p.a != 0; });
            // Adding both corners of each box builds the union over the four pictures. It ends
            // well inside 260 x 240, which shows that the canvas crops nothing; the lowest row is
            // the lid's last row plus its rim, 136 or 150.
            todo.add(k.x0, k.y0);
            todo.add(k.x1, k.y1);
            EXPECT_EQ(k.y1, abierta ? 150 : 136);
        }
    EXPECT_EQ(todo.x0, 48);
    EXPECT_EQ(todo.x1, 211);
    EXPECT_EQ(todo.y0, 3);
    EXPECT_EQ(todo.y1, 150);
    // Centred 200 pixels or more beyond any edge, it leaves the target untouched.
    Surface fondo = Surface::opaque(300, 200);
    fondo.fill(Color(9, 8, 7));
    // In the last pair the canvas does overlap the target's corner, but the figure's last column,
    // 211, falls near -212.5 + 211 = -1.5, so just transparent pixels land there.
    for (auto [x, y] : {std::pair{-200.0, 100.0}, {500.0, 100.0}, {150.0, -200.0}, {150.0, 400.0}, {-82.5, -117.9}}) {
        dibujar_prota(fondo, x, y, "izq", true);
        dibujar_prota(fondo, x, y, "der", false);
    }
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 300; ++x) ASSERT_EQ(fondo.get(x, y), Color(9, 8, 7)) << x << "," << y;
}

TEST(Prota, PlacedByTheCanvasPointUnderTheBody) {
    Surface s = Surface::opaque(400, 300);
    s.fill(Color(9, 8, 7));
    dibujar_prota(s, 200.6, 150.4, "der", false);
    const Surface ref = prota("der", false);
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 260; ++x) {
            // The canvas corner is cut to whole pixels: 200.6 - 130 = 70.6 gives 70 and 150.4 -
            // 120 = 30.4 gives 30. Where the reference is transparent, the background must come
            // through unchanged.
            if (ref.get(x, y).a) ASSERT_EQ(s.get(70 + x, 30 + y), ref.get(x, y)) << x << "," << y;
            else ASSERT_EQ(s.get(70 + x, 30 + y), Color(9, 8, 7)) << x << "," << y;
        }
    // Two calls with the same arguments, the same picture.
    EXPECT_EQ(diferencia(prota("izq", true), prota("izq", true)), "");
}

}  // namespace
