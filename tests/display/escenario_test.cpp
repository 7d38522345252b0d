#include <gtest/gtest.h>
#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <vector>
#include "display/escenario.h"
#include "display/neon.h"
#include "display/rio.h"
#include "display/texturas.h"
#include "maze/mapa.h"
#include "maze/nivel.h"
#include "platform/clock.h"
#include "platform/random.h"

namespace {

const Color kAgua(60, 120, 200);
const Color kNeon(0, 200, 255);

// Each channel blended toward `hacia` with weight 15 of 255, `veces` times.
Color brillo_neon(Color c, int veces = 1) {
    for (int i = 0; i < veces; ++i) {
        auto m = [](int a, int b) { return a + (b - a) * 15.0 / 255.0; };
        c = Color(int(m(c.r, kNeon.r) + 0.5), int(m(c.g, kNeon.g) + 0.5), int(m(c.b, kNeon.b) + 0.5));
    }
    return c;
}
void cerca(Color real, Color esperado, const std::string& donde) {
    EXPECT_LE(std::abs(real.r - esperado.r), 1) << donde;
    EXPECT_LE(std::abs(real.g - esperado.g), 1) << donde;
    EXPECT_LE(std::abs(real.b - esperado.b), 1) << donde;
}

Mapa de_texto(const std::vector<std::string>& filas) {
    Mapa m;
    for (const auto& f : filas) {
        m.emplace_back();
        for (char ch : f) m.back().push_back(uint8_t(ch - '0'));
    }
    return m;
}

// A hand-made grid with textures whose every pixel tells where it came from.
class Escenario : public ::testing::Test {
protected:
    Mapa mapa;
    static Color suelo_en(int x, int y) { return Color(x % 256, y % 256, 10); }
    static Color muro_en(int x, int y) { return Color(y % 256, x % 256, 240); }
    void preparar(const std::vector<std::string>& filas) {
        mapa = de_texto(filas);
        const int w = int(mapa[0].size()) * 28, h = int(mapa.size()) * 28;
        surface_mapa = Surface::opaque(w, h);
        surface_mapa.fill(Color(255, 0, 255));
        texture_suelo = Surface::opaque(w, h);
        texture_muro = Surface::opaque(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                texture_suelo.set(x, y, suelo_en(x, y));
                texture_muro.set(x, y, muro_en(x, y));
            }
    }
    void TearDown() override {
        liberar_texturas();
        surface_mapa = Surface();
    }
};

TEST_F(Escenario, TexturedWallsWithBlackFrameAndFloorsInPlace) {
    for (int n : {1, 12, 22, 31}) {  // 22: a bonus level among the river levels keeps textured walls
        SCOPED_TRACE(n);
        preparar({"111", "101", "111"});
        dibujar_escenario(mapa, n);
        for (int y = 0; y < 84; ++y)
            for (int x = 0; x < 84; ++x) {
                Color c = surface_mapa.get(x, y);
                bool pasillo = x / 28 == 1 && y / 28 == 1;
                bool marco = x % 28 == 0 || x % 28 == 27 || y % 28 == 0 || y % 28 == 27;
                if (pasillo) ASSERT_EQ(c, suelo_en(x, y));
                else if (marco) ASSERT_EQ(c, Color(0, 0, 0));
                else ASSERT_EQ(c, muro_en(x, y));
            }
    }
}

TEST_F(Escenario, AllWallNeonPictureIsBlack) {
    preparar({"111", "111"});
    texture_muro = Surface::with_alpha(1, 1);
    dibujar_escenario(mapa, 37);
    for (int y = 0; y < 56; ++y)
        for (int x = 0; x < 84; ++x) ASSERT_EQ(surface_mapa.get(x, y), Color(0, 0, 0));
}

TEST_F(Escenario, RiverWallsAreFreshTilesWithoutFrame) {
    preparar({"11111111", "10000001", "11111111"});
    texture_muro = Surface::with_alpha(1, 1);
    seed_random(4);
    dibujar_escenario(mapa, 21);
    std::set<std::vector<uint32_t>> distintos;
    int muros = 0;
    for (int f = 0; f < 3; ++f)
        for (int c = 0; c < 8; ++c) {
            const int x = c * 28, y = f * 28;
            if (mapa[f][c] == 0) {
                EXPECT_EQ(surface_mapa.get(x, y), suelo_en(x, y));
                continue;
            }
            ++muros;
            EXPECT_EQ(surface_mapa.get(x, y), kAgua);            // no black frame
            EXPECT_EQ(surface_mapa.get(x + 27, y + 27), kAgua);
            std::vector<uint32_t> px;
            for (int j = 0; j < 28; ++j)
                for (int i = 0; i < 28; ++i) px.push_back(surface_mapa.get(x + i, y + j).argb());
            distintos.insert(px);
        }
    EXPECT_GE(int(distintos.size()), muros - 1);
}

TEST_F(Escenario, NeonLinesAndTheOrderOfSquares) {
    // Corridor (1, 2) above corridor (2, 2), walls everywhere else.
    preparar({"11111", "11011", "11011", "11111"});
    texture_muro = Surface::with_alpha(1, 1);
    dibujar_escenario(mapa, 36);
    // Cores on the walled sides: top of (1, 2), left and right of both, bottom of (2, 2).
    EXPECT_EQ(surface_mapa.get(70, 28), kNeon);
    EXPECT_EQ(surface_mapa.get(56, 40), kNeon);
    EXPECT_EQ(surface_mapa.get(56, 70), kNeon);
    EXPECT_EQ(surface_mapa.get(84, 40), kNeon);
    EXPECT_EQ(surface_mapa.get(70, 84), kNeon);
    // No line between the two corridor squares.
    EXPECT_EQ(surface_mapa.get(70, 56), suelo_en(70, 56));
    // A wall pixel reached by one halo only, and one where the halos of both left lines meet.
    cerca(surface_mapa.get(52, 40), brillo_neon(Color(0, 0, 0)), "one halo on a wall");
    cerca(surface_mapa.get(52, 56), brillo_neon(Color(0, 0, 0), 2), "two halos on a wall");
    // The upper square's left line reaches row 56 of the lower square, whose floor copy
    // comes later and covers it: that pixel has the lower line's halo only.
    cerca(surface_mapa.get(60, 56), brillo_neon(suelo_en(60, 56)), "later floor covers glow");
    // Far from every line the walls stay black.
    EXPECT_EQ(surface_mapa.get(5, 100), Color(0, 0, 0));
}

TEST_F(Escenario, SameInputsGiveSamePicture) {
    preparar({"11111", "10001", "10101", "11111"});
    dibujar_escenario(mapa, 6);
    Surface primera = surface_mapa.copy();
    dibujar_escenario(mapa, 6);
    for (int y = 0; y < primera.h(); ++y)
        for (int x = 0; x < primera.w(); ++x) ASSERT_EQ(primera.get(x, y), surface_mapa.get(x, y));
}

TEST(Neon, WhichSidesGlow) {
    struct Caso {
        std::vector<std::string> filas;
        int f, c;
        int lineas;  // core pixels that turn full cyan, counted in a 2-pixel band per side
    };
    // A wall cell or an open cell draws nothing; a closed cell four lines; a cell at the grid's
    // edge draws nothing on the side that faces out.
    const std::vector<Caso> casos{
        {{"111", "111", "111"}, 1, 1, 0},
        {{"000", "000", "000"}, 1, 1, 0},
        {{"111", "101", "111"}, 1, 1, 4},
        {{"011", "111"}, 0, 0, 2},
        {{"110", "111"}, 0, 2, 2},
        {{"101", "111"}, 0, 1, 3},
    };
    for (const auto& k : casos) {
        Mapa m = de_texto(k.filas);
        Surface s = Surface::opaque(int(m[0].size()) * 28 + 2, int(m.size()) * 28 + 2);
        dibujar_muro_neon(s, m, k.f, k.c, k.c * 28, k.f * 28);
        int x = k.c * 28, y = k.f * 28, lados = 0;
        if (s.get(x + 14, y) == kNeon) ++lados;
        if (s.get(x + 14, y + 28) == kNeon) ++lados;
        if (s.get(x, y + 14) == kNeon) ++lados;
        if (s.get(x + 28, y + 14) == kNeon) ++lados;
        EXPECT_EQ(lados, k.lineas) << k.f << "," << k.c << " of " << k.filas[0];
    }
}

TEST(Neon, GlowLineCoreHaloAndReach) {
    Surface s = Surface::opaque(120, 100);
    const Color fondo(40, 40, 40);
    s.fill(fondo);
    draw_glow_line(s, kNeon, {40, 50}, {68, 50}, 2);
    // Core: 2 rows along the segment, both end points included.
    for (int x = 40; x <= 68; ++x) {
        EXPECT_EQ(s.get(x, 50), kNeon);
        EXPECT_EQ(s.get(x, 51), kNeon);
    }
    EXPECT_NE(s.get(39, 50), kNeon);
    EXPECT_NE(s.get(69, 50), kNeon);
    // Halo: 16 rows, faint.
    cerca(s.get(50, 43), brillo_neon(fondo), "halo top row");
    cerca(s.get(50, 58), brillo_neon(fondo), "halo bottom row");
    EXPECT_EQ(s.get(50, 42), fondo);
    EXPECT_EQ(s.get(50, 59), fondo);
    EXPECT_EQ(s.get(39, 50), fondo);  // the halo is as long as the segment
    // Every other pixel is left alone.
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 120; ++x)
            if (x < 40 || x > 68 || y < 43 || y > 58) {
                ASSERT_EQ(s.get(x, y), fondo);
            }
}

TEST(Rio, TilesOverManySeeds) {
    for (uint64_t semilla = 1; semilla <= 400; ++semilla) {
        seed_random(semilla);
        std::vector<Rect> piedras;
        Surface t = generar_tile_rio(&piedras);
        SCOPED_TRACE(semilla);
        ASSERT_EQ(t.w(), 28);
        ASSERT_EQ(t.h(), 28);
        ASSERT_GE(piedras.size(), 1u);
        ASSERT_LE(piedras.size(), 3u);
        for (size_t i = 0; i < piedras.size(); ++i) {
            const Rect& p = piedras[i];
            EXPECT_GE(p.x, 3);
            EXPECT_GE(p.y, 3);
            EXPECT_LE(p.x + p.w - 1, 24);
            EXPECT_LE(p.y + p.h - 1, 24);
            EXPECT_GE(p.w, 7);
            EXPECT_LE(p.w, 11);
            for (size_t j = 0; j < i; ++j) {
                const Rect& q = piedras[j];
                bool solapa = p.x < q.x + q.w && q.x < p.x + p.w && p.y < q.y + q.h && q.y < p.y + p.h;
                EXPECT_FALSE(solapa);
            }
        }
        int grises = 0;
        for (int y = 0; y < 28; ++y)
            for (int x = 0; x < 28; ++x) {
                Color c = t.get(x, y);
                ASSERT_EQ(c.a, 255);
                bool dentro = false;
                for (const Rect& p : piedras)
                    if (x >= p.x && x < p.x + p.w && y >= p.y && y < p.y + p.h) dentro = true;
                if (!dentro) {
                    ASSERT_EQ(c, kAgua) << x << "," << y;
                    continue;
                }
                if (c == kAgua || c == Color(0, 0, 0)) continue;
                ASSERT_EQ(c.r, c.g);
                ASSERT_EQ(c.r, c.b);
                ASSERT_GE(c.r, 100);
                ++grises;
            }
        EXPECT_GT(grises, 0);
    }
}

TEST(Rio, FirstStoneFollowsTheDrawOrder) {
    // The first try always places its stone: width, height, left, top, grey, then tone.
    const std::vector<Color> grises{{245, 245, 245}, {200, 200, 200}, {150, 150, 150}};
    for (uint64_t semilla = 1; semilla <= 60; ++semilla) {
        SCOPED_TRACE(semilla);
        seed_random(semilla);
        std::vector<Rect> piedras;
        Surface t = generar_tile_rio(&piedras);
        seed_random(semilla);
        const int rx = rand_int(5, 9), ry = rand_int(5, 9);
        const int cx = rand_int(4, 24 - rx), cy = rand_int(4, 24 - ry);
        const Color gris = rand_choice(grises);
        const int tono = rand_int(-50, 50);
        ASSERT_FALSE(piedras.empty());
        EXPECT_EQ(piedras[0], (Rect{cx - 1, cy - 1, rx + 2, ry + 2}));
        const int g = std::clamp(gris.r + tono, 0, 255);
        // Later stones never reach into the first one's box, so its middle keeps its grey.
        EXPECT_EQ(t.get(cx + rx / 2, cy + ry / 2), Color(g, g, g));
    }
}

TEST(Rio, TilesDifferAndSeveralHoldThreeStones) {
    seed_random(8);
    int con_tres = 0;
    std::set<std::vector<uint32_t>> vistos;
    for (int i = 0; i < 200; ++i) {
        std::vector<Rect> piedras;
        Surface t = generar_tile_rio(&piedras);
        if (piedras.size() == 3) ++con_tres;
        std::vector<uint32_t> px;
        for (int y = 0; y < 28; ++y)
            for (int x = 0; x < 28; ++x) px.push_back(t.get(x, y).argb());
        vistos.insert(px);
    }
    EXPECT_GT(con_tres, 100);
    EXPECT_GE(vistos.size(), 199u);
}

class Barrido : public ::testing::Test {
protected:
    void SetUp() override {
        MAPA = de_texto({"1111", "1111", "1121"});  // a 2 is no wall
        std::tie(FILAS, COLS) = std::pair(int(MAPA.size()), int(MAPA[0].size()));
    }
    void TearDown() override {
        MAPA.clear();
        std::tie(FILAS, COLS) = std::pair(0, 0);
    }
};

TEST_F(Barrido, ColourByDiagonalAndClock) {
    const Color rojo(180, 40, 40), verde(40, 180, 40), amarillo(200, 200, 40), azul(40, 40, 180);
    struct Caso {
        uint32_t ms;
        int f, c;
        Color color;
    };
    const std::vector<Caso> casos{
        {0, 0, 0, rojo},    {119, 0, 1, verde},   {50, 1, 1, amarillo}, {0, 1, 2, azul},
        {120, 0, 0, verde}, {240, 0, 0, amarillo}, {479, 0, 0, azul},   {480, 0, 0, rojo},
        {360, 1, 2, amarillo},
    };
    for (const auto& k : casos) {
        VirtualClock reloj(k.ms);
        Surface s = Surface::opaque(896, 672);
        dibujar_barrido_bonus(s, 0, 0);
        EXPECT_EQ(s.get(k.c * 28 + 14, k.f * 28 + 14), k.color) << k.ms << " ms, cell " << k.f << "," << k.c;
    }
}

TEST_F(Barrido, SquareInsetAndOnlyOnWalls) {
    VirtualClock reloj(0);
    Surface s = Surface::opaque(896, 672);
    dibujar_barrido_bonus(s, 0, 0);
    EXPECT_EQ(s.get(3, 3), Color(180, 40, 40));
    EXPECT_EQ(s.get(24, 24), Color(180, 40, 40));
    EXPECT_EQ(s.get(2, 10), Color(0, 0, 0));
    EXPECT_EQ(s.get(25, 10), Color(0, 0, 0));
    EXPECT_EQ(s.get(10, 25), Color(0, 0, 0));
    EXPECT_EQ(s.get(2 * 28 + 14, 2 * 28 + 14), Color(0, 0, 0));  // value 2 is no wall
}

TEST_F(Barrido, FractionalCameraCutsTowardZero) {
    // Camera at x 3.5: column 0's square starts at -0.5, which becomes 0, not -1; column 1's
    // at 27.5 becomes 27.
    VirtualClock reloj(0);
    Surface s = Surface::opaque(896, 672);
    dibujar_barrido_bonus(s, 3.5, 0);
    const Color negro(0, 0, 0), rojo(180, 40, 40), verde(40, 180, 40);
    const std::vector<std::pair<int, Color>> fila{{0, rojo}, {21, rojo}, {22, negro}, {26, negro},
                                                  {27, verde}, {48, verde}, {49, negro}};
    for (const auto& [x, color] : fila) EXPECT_EQ(s.get(x, 10), color) << "x " << x;
}

TEST_F(Barrido, VisibilityBoundsIncludeTheirEnds) {
    // On a target wider than the view, a cell at px 896 still shows and one at 897 does not.
    VirtualClock reloj(0);
    Surface s = Surface::opaque(1100, 900);
    dibujar_barrido_bonus(s, -896, 0);  // column 0 at px 896
    EXPECT_NE(s.get(896 + 10, 10), Color(0, 0, 0));
    s.fill(Color(0, 0, 0));
    dibujar_barrido_bonus(s, -897, 0);
    EXPECT_EQ(s.get(897 + 10, 10), Color(0, 0, 0));
    s.fill(Color(0, 0, 0));
    dibujar_barrido_bonus(s, 0, -672);  // row 0 at py 672
    EXPECT_NE(s.get(10, 672 + 10), Color(0, 0, 0));
    s.fill(Color(0, 0, 0));
    dibujar_barrido_bonus(s, 0, -673);
    EXPECT_EQ(s.get(10, 673 + 10), Color(0, 0, 0));
}

}  // namespace
