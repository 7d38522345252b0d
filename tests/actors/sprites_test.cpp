/*
 * Draws the collector, the rat and the rabbit on a small plain canvas and compares single pixels
 * with the colours expected there. Each fixture holds one actor at a known place, and its
 * `dibujar` starts a new canvas and draws without offset, so that `T`, `R` and `B` can read pixels
 * in the figure's own coordinates. An untouched `lienzo()` is the measure for frames that must
 * stay empty. Drawing a whistling collector can also add to the global `NOTAS`, which its fixture
 * therefore empties before and after.
 */
#include <gtest/gtest.h>
#include <cmath>
#include <numbers>
#include "actors/conejo.h"
#include "actors/nota_musical.h"
#include "actors/rata.h"
#include "actors/recogedor.h"
#include "modelo/config.h"
#include "platform/random.h"

namespace {

// Differs from the black of the rims, so a rim pixel can be told from one that was never painted.
const Color kFondo(0, 0, 80);
const Color kNegro(0, 0, 0);
const Color kBlanco(255, 255, 255);

Surface lienzo(int w = 120, int h = 120) {
    Surface s = Surface::opaque(w, h);
    s.fill(kFondo);
    return s;
}

// Runs over the size of `a`, so both surfaces must have the same size, as two default canvases do.
bool iguales(const Surface& a, const Surface& b) {
    for (int y = 0; y < a.h(); ++y)
        for (int x = 0; x < a.w(); ++x)
            if (a.get(x, y) != b.get(x, y)) return false;
    return true;
}

// ---- collector: drawn at world (42, 42) without offset, so its 40 x 48 figure starts at (22, 18) ----

class RecogedorSprite : public ::testing::Test {
protected:
    void SetUp() override {
        NOTAS.clear();
        // A new collector starts at 60 and blinks while this runs down; at 0 it is drawn every
        // time.
        r.invulnerable = 0;
    }
    void TearDown() override { NOTAS.clear(); }
    // The figure is centred on its position: 42 - 20 = 22 across and 42 - 24 = 18 down.
    Color T(int tx, int ty) const { return s.get(tx + 22, ty + 18); }
    void dibujar() {
        s = lienzo();
        r.draw(s, 0, 0);
    }
    Recogedor r;
    Surface s;
};

const Color kCuerpo(180, 180, 200), kTapa(210, 210, 230), kPalo(120, 90, 60), kPupila(10, 10, 10);

// The hidden values leave 2 or 3 when divided by 4, the visible ones 0 or 1, so the figure goes
// two frames off, two on. The whistling flags are set because a hidden frame must not release
// notes either.
TEST_F(RecogedorSprite, BlinkFramesDrawNothingAndReleaseNoNote) {
    r.silbando = r.mirando_lado = true;
    seed_random(1);
    for (int inv : {59, 58, 55, 54, 7, 6, 3, 2}) {
        r.invulnerable = inv;
        // With about one note in ten draws, 240 draws over the eight values would almost surely
        // release one if hidden frames could.
        for (int i = 0; i < 30; ++i) dibujar();
        EXPECT_TRUE(iguales(s, lienzo())) << inv;
    }
    // Has to come before the visible frames, which may release notes.
    EXPECT_TRUE(NOTAS.empty());
    for (int inv : {60, 57, 56, 5, 1, 0}) {
        r.invulnerable = inv;
        dibujar();
        EXPECT_FALSE(iguales(s, lienzo())) << inv;
    }
}

TEST_F(RecogedorSprite, HandleStandsAtTheBackForEachFacing) {
    struct Caso {
        const char* dir;
        int x0;  // first column of the handle
    };
    // Facing left puts columns 7 to 9 at 39 - 9 = 30 to 39 - 7 = 32. A facing other than "der" is
    // drawn like "izq".
    for (const Caso& k : {Caso{"der", 7}, Caso{"izq", 30}, Caso{"otra", 30}}) {
        r.direccion = k.dir;
        dibujar();
        for (int x = k.x0; x < k.x0 + 3; ++x) {
            EXPECT_EQ(T(x, 6), kPalo) << k.dir << " column " << x;
            EXPECT_EQ(T(x, 15), kPalo) << k.dir << " column " << x;
            EXPECT_EQ(T(x, 5), kNegro) << k.dir << " rim above, column " << x;
        }
        EXPECT_EQ(T(k.x0 - 1, 8), kNegro) << k.dir;
        EXPECT_EQ(T(k.x0 + 3, 8), kNegro) << k.dir;
        // A column inside the place the handle has for the opposite facing, which must stay
        // background.
        const int otro = k.x0 == 7 ? 31 : 8;
        EXPECT_EQ(T(otro, 7), kFondo) << k.dir;
    }
}

TEST_F(RecogedorSprite, LidRowsOpenAndShut) {
    struct Caso {
        const char* nombre;
        double anim;
        bool abierta;
        int tapa;  // first row of the lid
    };
    const double bajo = 1.5 * std::numbers::pi;  // sine -1
    // An open lid starts at row 32 + 3 times the sine of the phase: 29 at -1, 32 at 0, 35 at 1. A
    // shut one stays at 26 whatever the phase.
    const Caso casos[] = {{"shut", 0, false, 26}, {"steering", 0, true, 32}, {"low phase shut", bajo, false, 26},
                          {"low phase steering", bajo, true, 29}, {"wide", std::numbers::pi / 2, true, 35}};
    for (const Caso& k : casos) {
        r.boca_anim = k.anim;
        r.boca_abierta = k.abierta;
        dibujar();
        for (int y = k.tapa; y < k.tapa + 6; ++y) EXPECT_EQ(T(20, y), kTapa) << k.nombre << " row " << y;
        EXPECT_EQ(T(20, k.tapa + 6), kNegro) << k.nombre;
        if (k.tapa > 26) {  // an open mouth: the rim under the body, the gap, the rim over the lid
            EXPECT_EQ(T(20, 26), kCuerpo) << k.nombre;
            EXPECT_EQ(T(20, 27), kNegro) << k.nombre;
            EXPECT_EQ(T(20, k.tapa - 1), kNegro) << k.nombre;
            // With the lid at 29 the two rims fill rows 27 and 28 and this loop has nothing to
            // check; at 35 the gap is rows 28 to 33.
            for (int y = 28; y < k.tapa - 1; ++y) EXPECT_EQ(T(20, y), kFondo) << k.nombre << " row " << y;
        }
    }
}

TEST_F(RecogedorSprite, EyesLookTheWayItFaces) {
    struct Caso {
        const char* dir;
        int e1, e2;
    };
    // The eye centres are mirrored about column 20, 40 - 14 = 26 and 40 - 22 = 18, but pupil,
    // glint and rim keep their sides in both facings.
    for (const Caso& k : {Caso{"der", 14, 22}, Caso{"izq", 26, 18}}) {
        r.direccion = k.dir;
        dibujar();
        for (int ex : {k.e1, k.e2}) {
            EXPECT_EQ(T(ex + 1, 13), kPupila) << k.dir << " eye " << ex;
            EXPECT_EQ(T(ex + 2, 12), kPupila) << k.dir << " eye " << ex;
            EXPECT_EQ(T(ex - 1, 11), kBlanco) << k.dir << " glint " << ex;
            // The rim's pixels are counted over a small block, so the test does not depend on the
            // exact shape of the arc.
            int rim = 0;
            for (int y = 12; y <= 15; ++y)
                for (int x = ex - 3; x <= ex; ++x) rim += T(x, y) == Color(220, 240, 255);
            EXPECT_GT(rim, 2) << k.dir << " lower-left rim " << ex;
            EXPECT_EQ(T(ex + 2, 14), kPupila) << k.dir << " no rim on the lower right " << ex;
        }
    }
}

TEST_F(RecogedorSprite, WhistlingFaceHasLipsAndGlancingEyes) {
    r.silbando = true;
    r.mirando_lado = true;
    seed_random(9);
    dibujar();
    EXPECT_NE(T(13, 11), kBlanco);  // no normal eyes
    EXPECT_EQ(T(23, 22), kNegro);
    EXPECT_EQ(T(27, 22), kNegro);
    EXPECT_EQ(T(10, 28), kTapa);     // the closed lid
    // Blending gives 255 * 200 / 255 = 200 for red and 200 * 200 / 255 = 156.9 for the others; the
    // tolerance of 1 leaves room for rounding.
    const Color labios = T(20, 28);  // (255, 200, 200) at alpha 200 over the black silhouette
    EXPECT_NEAR(labios.r, 200, 1);
    EXPECT_NEAR(labios.g, 157, 1);
    EXPECT_NEAR(labios.b, 157, 1);
    r.mirando_lado = false;
    dibujar();
    EXPECT_EQ(T(23, 22), kCuerpo);
    // The glancing eyes move down with the bob, from row 22 to 24, which leaves row 21 to the
    // body.
    r.boca_anim = 2.0;  // bob 4 sin(0.7) = 2.57, cut to 2
    r.mirando_lado = true;
    dibujar();
    EXPECT_EQ(T(23, 24), kNegro);
    EXPECT_EQ(T(23, 21), kCuerpo);
}

// At one in ten, 400 draws give about 40 notes with a spread near 6, so the bounds of 20 and 70
// are wide. Each note starts 10 px above the centre, and its age stays 0 because drawing does not
// advance it.
TEST_F(RecogedorSprite, WhistlingReleasesAboutOneNoteInTenAboveTheCentre) {
    r.silbando = true;
    seed_random(4);
    for (int i = 0; i < 400; ++i) dibujar();
    EXPECT_GT(NOTAS.size(), 20u);
    EXPECT_LT(NOTAS.size(), 70u);
    for (const NotaMusical& n : NOTAS) {
        EXPECT_EQ(n.x, 42);
        EXPECT_EQ(n.y, 32);
        EXPECT_EQ(n.t, 0);
    }
    NOTAS.clear();
    r.silbando = false;
    for (int i = 0; i < 100; ++i) dibujar();
    EXPECT_TRUE(NOTAS.empty());
}

// A pixel turns black only when it touches the figure straight across or straight up and down. The
// handle's corner at (7, 6) therefore darkens (7, 5) and (6, 6) but not (6, 5).
TEST_F(RecogedorSprite, RimIsOnePixelAndNotDiagonal) {
    dibujar();
    EXPECT_EQ(T(7, 5), kNegro);
    EXPECT_EQ(T(6, 6), kNegro);
    EXPECT_EQ(T(6, 5), kFondo);  // diagonal to the handle's corner
    EXPECT_EQ(T(5, 10), kFondo);
}

TEST_F(RecogedorSprite, PositionIsCutTowardZeroAndClipped) {
    s = lienzo();
    r.draw(s, 0.1, 0);  // 41.9: the figure starts at column 21
    // The two columns settle the rounding: a figure starting at 22 would show rim in the first and
    // handle in the second.
    EXPECT_EQ(s.get(21 + 7, 18 + 8), kPalo);
    EXPECT_EQ(s.get(21 + 10, 18 + 8), kNegro);
    s = lienzo();
    // Part of the figure now lies beyond the top and left edges, and the rest must still be drawn.
    r.x = 3;
    r.y = 3;
    r.draw(s, 0, 0);
    EXPECT_FALSE(iguales(s, lienzo()));
    s = lienzo();
    r.x = -300;
    r.draw(s, 0, 0);
    EXPECT_TRUE(iguales(s, lienzo()));
}

// ---- rat: at world (60, 60) without offset its 40 x 40 figure starts at (40, 40) ----

class RataSprite : public ::testing::Test {
protected:
    // The constructor puts the rat on the centre of cell (2, 2), which is 70, so it is moved to
    // 60.
    void SetUp() override { rata.x = rata.y = 60; }
    Color R(int tx, int ty) const { return s.get(tx + 40, ty + 40); }
    void dibujar() {
        s = lienzo();
        rata.draw(s, 0, 0);
    }
    Rata rata{1, {{2, 2}}};
    Surface s;
};

const Color kPatas(40, 40, 40);

TEST_F(RataSprite, EyesGlowWhenAlert) {
    for (bool alerta : {true, false}) {
        rata.alerta = alerta;
        dibujar();
        const Color ojo = alerta ? Color(255, 0, 0) : Color(120, 0, 0);
        EXPECT_EQ(R(27, 17), ojo);
        EXPECT_EQ(R(32, 16), ojo);
        EXPECT_EQ(R(30, 19), kNegro);  // the dot covers the second eye's lower pixels
        EXPECT_EQ(R(31, 18), kNegro);
        EXPECT_EQ(R(20, 20), GRIS);
    }
}

TEST_F(RataSprite, LegPosesAndTail) {
    struct Caso {
        bool mueve;
        int frame;
        int pie;        // column of the outer back foot on row 30
        bool cola_arriba;
    };
    // A moving rat swaps its feet after ten of the twenty frames, and a resting one keeps them at
    // column 15. The tail follows the frame alone, so it wags at rest too.
    const Caso casos[] = {{true, 0, 13, true},  {true, 9, 13, true},  {true, 10, 17, false},
                          {true, 19, 17, false}, {false, 3, 15, true}, {false, 14, 15, false}};
    for (const Caso& k : casos) {
        rata.se_mueve = k.mueve;
        rata.frame = k.frame;
        dibujar();
        // Checking all three columns shows that the foot has left the other two.
        for (int pie : {13, 15, 17})
            EXPECT_EQ(R(pie, 30) == kPatas, pie == k.pie) << "frame " << k.frame << " moving " << k.mueve
                                                          << " column " << pie;
        EXPECT_EQ(R(6, 16) == MARRON, k.cola_arriba) << "frame " << k.frame;
        EXPECT_EQ(R(6, 24) == MARRON, !k.cola_arriba) << "frame " << k.frame;
        EXPECT_EQ(R(12, 20), MARRON);
    }
}

TEST_F(RataSprite, FacingLeftMirrorsFigureAndRim) {
    rata.x = rata.y = 60;
    rata.alerta = true;
    rata.se_mueve = true;
    for (int frame : {4, 15}) {
        rata.frame = frame;
        rata.direccion = "der";
        dibujar();
        const Surface der = s.copy();
        rata.direccion = "izq";
        dibujar();
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x)
                ASSERT_EQ(s.get(40 + 39 - x, 40 + y), der.get(40 + x, 40 + y)) << x << "," << y;
        EXPECT_EQ(R(12, 17), Color(255, 0, 0));  // the eye at column 39 - 27
    }
    // An unknown facing is drawn to the right, unlike the collector's, which falls to the left.
    rata.direccion = "arriba";
    dibujar();
    EXPECT_EQ(R(27, 17), Color(255, 0, 0));
}

TEST_F(RataSprite, RimIsOnePixelAndNotDiagonal) {
    dibujar();
    EXPECT_EQ(R(26, 10), GRIS);  // top of the first ear
    EXPECT_EQ(R(26, 9), kNegro);
    EXPECT_EQ(R(25, 9), kNegro);
    EXPECT_EQ(R(26, 8), kFondo);
    EXPECT_EQ(R(24, 9), kFondo);  // diagonal only
}

TEST_F(RataSprite, PositionIsCutTowardZero) {
    rata.x = 0;
    rata.y = 60;
    rata.alerta = true;
    s = lienzo();
    // The figure starts at 0 - 20 = -20, so its column 25 lands on 5. Rounding down would place it
    // at -21 and put the eye on column 4.
    rata.draw(s, 0.5, 0);  // -0.5 is placed as 0
    EXPECT_EQ(s.get(5, 57), Color(255, 0, 0));  // the eye's left edge, column 25 of the figure
    EXPECT_NE(s.get(4, 57), Color(255, 0, 0));
    rata.x = rata.y = -9999;
    s = lienzo();
    rata.draw(s, 0, 0);
    EXPECT_TRUE(iguales(s, lienzo()));
}

// ---- rabbit: at world (60, 60) without offset its 60 x 60 figure starts at (30, 30) ----

class ConejoSprite : public ::testing::Test {
protected:
    Color B(int tx, int ty) const { return s.get(tx + 30, ty + 30); }
    void dibujar() {
        s = lienzo();
        k.draw(s, 0, 0);
    }
    void SetUp() override { k.x = k.y = 60; }
    Conejo k{Camino{}, 1};
    Surface s;
};

const Color kPelaje(235, 235, 235), kMancha(80, 80, 80);

TEST_F(ConejoSprite, EyeTurnsRedWhileHunting) {
    for (const char* modo : {"siembra", "berserker"}) {
        k.modo = modo;
        dibujar();
        const Color ojo = std::string(modo) == "berserker" ? ROJO : NEGRO;
        EXPECT_EQ(B(39, 24), ojo) << modo;
        EXPECT_EQ(B(41, 24), ojo) << modo;
        EXPECT_EQ(B(42, 29), Color(150, 120, 120)) << modo;  // nose
        EXPECT_EQ(B(30, 40), kPelaje) << modo;               // body
        EXPECT_EQ(B(29, 31), kMancha) << modo;               // neck patch
    }
}

// The rabbit's outermost pixels border directly on the background, where collector and rat have a
// black line.
TEST_F(ConejoSprite, NoRimAroundTheFigure) {
    dibujar();
    EXPECT_EQ(B(15, 38), kPelaje);
    EXPECT_EQ(B(14, 38), kFondo);
    EXPECT_EQ(B(30, 47), kFondo);
    EXPECT_EQ(B(30, 46), kPelaje);
}

TEST_F(ConejoSprite, FacingLeftIsTheMirrorImage) {
    k.modo = "berserker";
    dibujar();
    const Surface der = s.copy();
    k.direccion = "izq";
    dibujar();
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 60; ++x) ASSERT_EQ(s.get(30 + 59 - x, 30 + y), der.get(30 + x, 30 + y)) << x << "," << y;
    // Mirrored in 60 columns, the eye at 39 moves to 59 - 39 = 20 and the nose at 42 to 17.
    EXPECT_EQ(B(20, 24), ROJO);
    EXPECT_EQ(B(17, 29), Color(150, 120, 120));
}

TEST_F(ConejoSprite, BounceLiftsTheWholeFigure) {
    k.y = 66;
    dibujar();
    // Made before `bounce` is set below, because the copy takes over the rabbit's fields and
    // should differ only in its height.
    const Surface alto = [&] {
        Surface t = lienzo();
        Conejo otro = k;
        otro.y = 60;
        otro.draw(t, 0, 0);
        return t;
    }();
    // The bounce is taken off y when drawing: 66 - 6 gives the same picture as standing at 60.
    k.bounce = 6;
    dibujar();
    EXPECT_TRUE(iguales(s, alto));
    EXPECT_EQ(B(39, 24), NEGRO);
}

TEST_F(ConejoSprite, PositionIsCutTowardZeroAndFarAwayDrawsNothing) {
    k.x = 0;
    s = lienzo();
    k.draw(s, 0.5, 0);  // -0.5 is placed as 0: the eye's left edge (column 37) lands on 7
    EXPECT_EQ(s.get(7, 54), NEGRO);
    EXPECT_NE(s.get(6, 54), NEGRO);
    k.x = -200;
    dibujar();
    EXPECT_TRUE(iguales(s, lienzo()));
}

}  // namespace
