/*
 * Tests three kinds of short-lived effects, floating texts, musical notes and sparks, by stepping
 * them a counted number of updates and comparing position, age and removal with values worked out
 * by hand. Texts and notes live in the global lists MENSAJES and NOTAS, which their fixtures empty
 * before and after each test; sparks are stepped one object at a time. Where a constructor draws
 * random values, the tests seed the generator, overwrite the fields or check only ranges.
 */
#include <gtest/gtest.h>
#include <cmath>
#include <set>
#include "actors/chispa.h"
#include "actors/mensaje_flotante.h"
#include "actors/nota_musical.h"
#include "platform/random.h"

namespace {

const Color kFondo(0, 0, 80);
const Color kAmarillo(255, 255, 0);

// ---- floating texts ----

class MensajeTest : public ::testing::Test {
protected:
    void SetUp() override { MENSAJES.clear(); }
    void TearDown() override { MENSAJES.clear(); }
};

TEST_F(MensajeTest, MadeAliveWithItsDefaults) {
    MensajeFlotante m("VIDA EXTRA", 448, 336);
    EXPECT_EQ(m.texto, "VIDA EXTRA");
    EXPECT_EQ(m.color, Color(255, 255, 0));
    EXPECT_EQ(m.modo, "mundo");
    EXPECT_EQ(m.tiempo, 0);
    EXPECT_TRUE(m.vivo);
    ASSERT_NE(m.font, nullptr);
}

TEST_F(MensajeTest, CentralTextOverItsFortyOneDraws) {
    MENSAJES.emplace_back("¡BUUURP!", 448, 336, Color(255, 255, 0), "central");
    const int w = render_text(MENSAJES[0].font, "¡BUUURP!", kAmarillo).w();
    Surface vista = Surface::opaque(896, 672);
    std::vector<int> tops;
    for (int i = 0; i < 41; ++i) {
        ASSERT_EQ(MENSAJES.size(), 1u) << "pass " << i + 1;
        // A copy is stepped ahead of the pass: its position is the one this pass brings the listed
        // text to, and it can still be read on the last pass, after which the list is empty.
        MensajeFlotante m = MENSAJES[0];
        m.actualizar();
        tops.push_back(m.posicion(500, 500).second);
        EXPECT_EQ(m.posicion(500, 500).first, 448 - w / 2);  // the camera does not count
        pasar_mensajes(vista, 500, 500);
    }
    EXPECT_TRUE(MENSAJES.empty());
    EXPECT_EQ(tops.front(), 334);
    EXPECT_EQ(tops[1], 333);  // 333.6
    EXPECT_EQ(tops.back(), 286);
    // Every fifth step lands on a whole pixel, such as 336 - 6 = 330; the 1e-9 keeps a rounding
    // error from cutting that to 329.
    for (size_t i = 0; i < tops.size(); ++i)
        EXPECT_EQ(tops[i], static_cast<int>(336 - 1.2 * double(i + 1) + 1e-9)) << i;
}

TEST_F(MensajeTest, DiesOnItsFortyFirstUpdate) {
    MensajeFlotante m("¡PUM!", 10, 10);
    for (int i = 0; i < 40; ++i) m.actualizar();
    EXPECT_TRUE(m.vivo);
    // A text with tiempo 40 is still alive; 41 is the first dead value.
    m.actualizar();
    EXPECT_FALSE(m.vivo);
    EXPECT_EQ(m.tiempo, 41);
}

TEST_F(MensajeTest, WorldTextScrollsWithTheCameraCentralDoesNot) {
    MensajeFlotante mundo("¡PUM!", 500, 200, Color(255, 80, 80), "mundo");
    MensajeFlotante central("¡PUM!", 500, 200, Color(255, 80, 80), "central");
    const int w = render_text(mundo.font, "¡PUM!", mundo.color).w();
    EXPECT_EQ(mundo.posicion(100, 50), std::make_pair(400 - w / 2, 150));
    // The cut to int comes after the camera is taken off: 200 - 0.5 = 199.5 gives 199.
    EXPECT_EQ(mundo.posicion(100.7, 0.5), std::make_pair(static_cast<int>(399.3 - w / 2), 199));
    EXPECT_EQ(central.posicion(100, 50), std::make_pair(500 - w / 2, 200));
}

TEST_F(MensajeTest, DrawsTheRenderedLineAtItsPlace) {
    MensajeFlotante m("¡PUM!", 300, 120, Color(255, 80, 80), "mundo");
    Surface vista = Surface::opaque(400, 200), esperado = Surface::opaque(400, 200);
    vista.fill(kFondo);
    esperado.fill(kFondo);
    m.dibujar(vista, 50, 20);
    const auto [px, py] = m.posicion(50, 20);
    esperado.blit(render_text(m.font, "¡PUM!", Color(255, 80, 80)), px, py);
    int distintos = 0, tinta = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 400; ++x) {
            distintos += vista.get(x, y) != esperado.get(x, y);
            tinta += vista.get(x, y) != kFondo;
        }
    EXPECT_EQ(distintos, 0);
    // Two blank pictures would also match, so some ink has to be there.
    EXPECT_GT(tinta, 50);
}

TEST_F(MensajeTest, TextAboveTheViewIsClippedAndLivesOn) {
    MENSAJES.emplace_back("VIDA EXTRA", 448, 10, Color(255, 255, 0), "central");
    Surface vista = Surface::opaque(896, 672);
    // Forty passes raise it 48 pixels, from 10 to -38, above the view but not yet removed.
    for (int i = 0; i < 40; ++i) pasar_mensajes(vista, 0, 0);
    ASSERT_EQ(MENSAJES.size(), 1u);
    EXPECT_LT(MENSAJES[0].posicion().second, -30);
    pasar_mensajes(vista, 0, 0);
    EXPECT_TRUE(MENSAJES.empty());
}

// ---- musical notes ----

class NotaTest : public ::testing::Test {
protected:
    void SetUp() override {
        NOTAS.clear();
        seed_random(7);
    }
    void TearDown() override { NOTAS.clear(); }
};

TEST_F(NotaTest, DriftAndRiseStayInTheirRanges) {
    for (int i = 0; i < 500; ++i) {
        NotaMusical n(10, 10);
        // The bounds are half-open on opposite sides: vx may be -0.3 but not 0.3, vy may be -0.6
        // but not -1.0.
        EXPECT_GE(n.vx, -0.3);
        EXPECT_LT(n.vx, 0.3);
        EXPECT_GT(n.vy, -1.0);
        EXPECT_LE(n.vy, -0.6);
        EXPECT_EQ(n.t, 0);
        EXPECT_EQ(n.alpha, 255);
    }
}

TEST_F(NotaTest, AlphaFallsByThreeAndTheEightyFifthUpdateRemovesIt) {
    NOTAS.emplace_back(42, 32);
    NOTAS.emplace_back(100, 100);
    // The speeds are random, so they are saved now to work out where the note has to be after 84
    // updates.
    const double vx = NOTAS[0].vx, vy = NOTAS[0].vy;
    for (int i = 1; i <= 84; ++i) {
        actualizar_notas();
        ASSERT_EQ(NOTAS.size(), 2u) << "update " << i;
        EXPECT_EQ(NOTAS[0].alpha, 255 - 3 * i);
        EXPECT_EQ(NOTAS[0].t, i);
    }
    EXPECT_EQ(NOTAS[0].alpha, 3);
    EXPECT_NEAR(NOTAS[0].x, 42 + 84 * vx, 1e-9);
    EXPECT_NEAR(NOTAS[0].y, 32 + 84 * vy, 1e-9);
    NOTAS.emplace_back(5, 5);  // a younger note stays
    // This is the 85th update for the first two notes: 255 - 3 * 85 = 0, and both go.
    actualizar_notas();
    ASSERT_EQ(NOTAS.size(), 1u);
    EXPECT_EQ(NOTAS[0].t, 1);
}

TEST_F(NotaTest, DrawnInFullYellowAtItsViewPosition) {
    Surface vista = Surface::opaque(100, 100);
    vista.fill(kFondo);
    NotaMusical n(42, 32);
    n.alpha = 3;  // the opaque view drops the alpha
    n.draw(vista);
    EXPECT_EQ(vista.get(42, 32), kAmarillo);  // head
    EXPECT_EQ(vista.get(45, 32), kAmarillo);
    EXPECT_EQ(vista.get(42, 24), kAmarillo);  // top of the stem
    EXPECT_EQ(vista.get(42, 28), kAmarillo);
    EXPECT_EQ(vista.get(46, 26), kAmarillo);  // end of the flag
    // The last three points lie just past the stem, the flag and the head.
    EXPECT_EQ(vista.get(42, 22), kFondo);
    EXPECT_EQ(vista.get(47, 26), kFondo);
    EXPECT_EQ(vista.get(42, 37), kFondo);
}

TEST_F(NotaTest, NegativePositionsCutTowardZeroAndClip) {
    Surface vista = Surface::opaque(20, 20);
    vista.fill(kFondo);
    // The head reaches three columns from its centre, so rounding down to -1 instead would leave
    // column 3 in the background colour.
    NotaMusical n(-0.5, 12.0);  // head centred on column 0
    n.draw(vista);
    EXPECT_EQ(vista.get(0, 12), kAmarillo);
    EXPECT_EQ(vista.get(3, 12), kAmarillo);
    EXPECT_EQ(vista.get(4, 12), kFondo);
    NotaMusical m(-3.7, 5.0);  // centred on -3: only its rim's edge could reach column 0
    Surface otra = Surface::opaque(20, 20);
    otra.fill(kFondo);
    m.draw(otra);
    EXPECT_EQ(otra.get(0, 5), kAmarillo);
    EXPECT_EQ(otra.get(1, 5), kFondo);
}

// ---- sparks ----

TEST(ChispaTest, LifetimesColoursAndSpeedsStayInTheirRanges) {
    seed_random(3);
    const std::set<uint32_t> colores{Color(255, 255, 255).argb(), Color(255, 255, 0).argb(),
                                     Color(0, 200, 255).argb(), Color(100, 200, 255).argb(),
                                     Color(255, 180, 50).argb()};
    std::set<int> vidas;
    std::set<uint32_t> vistos;
    for (int i = 0; i < 2000; ++i) {
        Chispa s(10, 20);
        vidas.insert(s.vida);
        vistos.insert(s.color.argb());
        EXPECT_GE(s.vx, -25);
        EXPECT_LE(s.vx, 25);
        EXPECT_GE(s.vy, -25);
        EXPECT_LE(s.vy, 25);
    }
    // Equality of the sets checks both ways: no value outside the list, and each one in it turned
    // up within 2000 sparks.
    EXPECT_EQ(vidas, (std::set<int>{6, 7, 8, 9, 10, 11, 12, 13, 14}));
    EXPECT_EQ(vistos, colores);
}

TEST(ChispaTest, MovesByTheUndampedSpeedThenSlowsAndDies) {
    Chispa s(100, 50);
    s.vx = 20;
    s.vy = -10;
    s.vida = 6;
    s.actualizar();
    EXPECT_EQ(s.x, 120);  // the first step is the whole start speed
    EXPECT_EQ(s.y, 40);
    EXPECT_EQ(s.vida, 5);
    for (int i = 2; i <= 6; ++i) s.actualizar();
    EXPECT_EQ(s.vida, 0);
    // Sum of the six steps 1 + 0.92 + ... + 0.92^5, about 4.92, so x ends near 100 + 98.4 = 198.4.
    const double recorrido = (1 - std::pow(0.92, 6)) / 0.08;
    EXPECT_NEAR(s.x, 100 + 20 * recorrido, 1e-9);
    EXPECT_NEAR(s.y, 50 - 10 * recorrido, 1e-9);
    EXPECT_NEAR(s.vx, 20 * std::pow(0.92, 6), 1e-12);
    s.actualizar();
    EXPECT_EQ(s.vida, -1);  // nothing is clamped
}

TEST(ChispaTest, LongestLivedSparkStaysWithinAbout207Pixels) {
    Chispa s(0, 0);
    s.vx = 25;
    s.vy = -25;
    // The longest life is 14, so these are the 13 steps that would leave such a spark at 1; 25 *
    // (1 - 0.92^13) / 0.08 is about 206.8.
    for (int i = 0; i < 13; ++i) s.actualizar();
    EXPECT_NEAR(s.x, 206.7, 0.1);
    EXPECT_NEAR(s.y, -206.7, 0.1);
}

}  // namespace
