/*
 * Checks the colours of levels and the wall and floor textures painted from them. The textures are
 * the globals texture_suelo and texture_muro: the fixture gives them a size, a painter fills them
 * for a level, and the tests read pixels back. The painters draw from the shared random generator,
 * so a test that seeds it again can replay the same draws and tell how many were made, in what
 * order, and which tone belongs where.
 */
#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>
#include "display/texturas.h"
#include "maze/nivel.h"
#include "platform/random.h"

namespace {

// What colores_muro should give for a level: the wall's face, the dark tone seen in brick mortar,
// and the highlight of the bevel.
struct CasoMuro {
    int nivel;
    Color fondo, sombra, brillo;
};

TEST(ColoresDeNivel, WallAfterTintAndDarkening) {
    // From level 39 to 40 each channel falls by 36, and the shadow's red, 32, stops at 0. At level
    // 44 the highlight is 255 less 12, so 243: the clamp at 255 comes before the darkening, and
    // the other order could leave a higher value.
    const std::vector<CasoMuro> casos{
        {1, {114, 154, 114}, {74, 104, 74}, {164, 204, 164}},     // shift -6
        {2, {120, 160, 120}, {80, 110, 80}, {170, 210, 170}},     // no shift
        {4, {132, 172, 132}, {92, 122, 92}, {182, 222, 182}},     // brightest of its five
        {5, {108, 148, 108}, {68, 98, 68}, {158, 198, 158}},      // darkest of its five
        {39, {52, 72, 92}, {32, 42, 52}, {92, 132, 172}},         // no darkening yet
        {40, {16, 36, 56}, {0, 6, 16}, {56, 96, 136}},            // first darker step
        {44, {235, 243, 235}, {180, 200, 180}, {243, 243, 243}},  // green clamped, then darkened
        {880, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nivel);
        ColoresMuro c = colores_muro(k.nivel);
        EXPECT_EQ(c.fondo, k.fondo);
        EXPECT_EQ(c.sombra, k.sombra);
        EXPECT_EQ(c.brillo, k.brillo);
    }
}

TEST(ColoresDeNivel, FloorAfterTintAndDarkening) {
    // Levels 1 to 5 differ from level 2 by -4, 0, 4, 8 and -8 in every channel. Levels 80 and 200
    // show channels that stop at 0.
    const std::vector<std::pair<int, Color>> casos{
        {1, {66, 146, 66}},   {2, {70, 150, 70}},    {3, {74, 154, 74}},   {4, {78, 158, 78}},
        {5, {62, 142, 62}},   {11, {91, 106, 121}},  {40, {2, 2, 12}},     {80, {0, 0, 2}},
        {44, {93, 108, 123}}, {200, {0, 0, 0}},      {834, {8, 8, 8}},     {835, {0, 0, 0}},
    };
    for (const auto& [nivel, color] : casos) {
        SCOPED_TRACE(nivel);
        EXPECT_EQ(color_suelo(nivel), color);
    }
}

// The number of random draws a painter makes, checked by what the generator gives next.
void mismas_tiradas(uint64_t semilla, const std::function<void()>& pintar, const std::function<void()>& tiradas) {
    // Both runs start from one seed, so the next number agrees when they used up the same amount
    // of the generator. The pixels are not looked at. An empty `tiradas` states that the painter
    // draws nothing.
    seed_random(semilla);
    pintar();
    int despues = rand_int(0, 1 << 30);
    seed_random(semilla);
    tiradas();
    EXPECT_EQ(despues, rand_int(0, 1 << 30));
}

class Texturas : public ::testing::Test {
protected:
    // Call it again before each painting: the painters work at the size they find, and river and
    // neon levels leave a wall of one pixel behind.
    void tam(int w, int h) {
        texture_suelo = Surface::opaque(w, h);
        texture_muro = Surface::opaque(w, h);
    }
    void TearDown() override { liberar_texturas(); }
};

TEST_F(Texturas, SpeckleGrainAndPlankDrawCounts) {
    tam(1120, 672);
    // 3010 speckles of three draws each (x, y, tone) on level 1's map.
    mismas_tiradas(11, [] { generar_textura_muro(1); }, [] {
        // One speckle per 250 pixels, rounded down: 1120 * 672 / 250 = 3010.
        for (int i = 0; i < 3010; ++i) {
            rand_int(0, 1119);
            rand_int(0, 671);
            rand_int(-25, 25);
        }
    });
    tam(1120, 672);
    mismas_tiradas(12, [] { generar_textura_muro(16); }, [] {  // log grain: one tone per 6 columns
        // The last strip is cut short but still takes its draw: 187 tones for 1120 columns.
        for (int x = 0; x < 1120; x += 6) rand_int(-20, 20);
    });
    tam(1120, 672);
    mismas_tiradas(13, [] { generar_textura_muro(26); }, [] {  // planks: one tone per 5 rows
        for (int y = 0; y < 672; y += 5) rand_int(-15, 15);
    });
    for (int n : {12, 31, 21, 36}) {  // brick, hospital, river, neon: no draws
        tam(1120, 672);
        mismas_tiradas(14, [n] { generar_textura_muro(n); }, [] {});
    }
    tam(1120, 672);
    mismas_tiradas(15, [] { generar_textura_suelo(1); }, [] {  // floor: one tone per 8x8 cell
        for (int i = 0; i < 140 * 84; ++i) rand_int(-15, 15);
    });
}

TEST_F(Texturas, RiverAndNeonLeaveOneTransparentPixel) {
    for (int n : {21, 23, 24, 25, 36, 37, 38, 39, 40, 61, 76}) {
        SCOPED_TRACE(n);
        tam(560, 336);
        generar_textura_muro(n);
        ASSERT_TRUE(texture_muro);
        EXPECT_EQ(texture_muro.w(), 1);
        EXPECT_EQ(texture_muro.h(), 1);
        EXPECT_TRUE(texture_muro.has_alpha());
        EXPECT_EQ(texture_muro.get(0, 0), Color(0, 0, 0, 0));
    }
    for (int n : {22, 1, 12, 16, 26, 31, 44}) {  // bonus 22 lies among the river levels
        SCOPED_TRACE(n);
        tam(560, 336);
        generar_textura_muro(n);
        EXPECT_EQ(texture_muro.w(), 560);
        EXPECT_FALSE(texture_muro.has_alpha());
    }
}

TEST_F(Texturas, StoneFaceSpecklesAndBevel) {
    tam(1120, 672);
    seed_random(2);
    generar_textura_muro(1);
    const ColoresMuro k = colores_muro(1);
    int cara = 0, motas = 0;
    for (int y = 0; y < 672; ++y)
        for (int x = 0; x < 1120; ++x) {
            Color c = texture_muro.get(x, y);
            // The bevel lies on the first two columns and rows of a 28 pixel tile: x = 28 and 29
            // are highlight, x = 27 is still face.
            if (x % 28 < 2 || y % 28 < 2) {  // every tile edge ends in the highlight
                ASSERT_EQ(c, k.brillo) << x << "," << y;
                continue;
            }
            if (c == k.fondo) { ++cara; continue; }
            // The tone is read from red, and green and blue must have moved by the same amount.
            // Level 1's face, (114, 154, 114), is far enough from 0 and 255 for a shift of 25
            // never to be clamped.
            int d = c.r - k.fondo.r;
            ASSERT_GE(d, -25);
            ASSERT_LE(d, 25);
            ASSERT_EQ(c.g - k.fondo.g, d);
            ASSERT_EQ(c.b - k.fondo.b, d);
            ++motas;
        }
    // 3010 dots of up to 9 pixels, overlapping a little: well over half of them show.
    EXPECT_GT(motas, 3010 * 4);
    // The bevel and overlaps hide some pixels, and a speckle of tone 0 is counted as face above.
    EXPECT_LT(motas, 3010 * 9);
    EXPECT_GT(cara, motas);
}

TEST_F(Texturas, BrickCoursesLogsPlanksAndCrosses) {
    tam(2240, 1344);
    generar_textura_muro(12);
    ColoresMuro k = colores_muro(12);
    // Mortar comes every 14 rows, but at multiples of 28 the bevel covers it, which leaves 14, 42,
    // 70 and so on to be seen.
    for (int y = 14; y < 1344; y += 28) {
        EXPECT_EQ(texture_muro.get(10, y), k.sombra);
        EXPECT_EQ(texture_muro.get(10, y + 1), k.sombra);
    }
    EXPECT_EQ(texture_muro.get(10, 20), k.fondo);
    EXPECT_EQ(texture_muro.get(10, 28), k.brillo);  // mortar under the bevel

    tam(560, 336);
    generar_textura_muro(16);
    k = colores_muro(16);
    for (int x = 6; x < 560; x += 6) {
        // A grain line is two columns wide with plain face after it, so three columns must be
        // clear of the bevel. x = 54 is skipped because x + 2 = 56 starts a tile.
        if (x % 28 < 2 || (x + 1) % 28 < 2 || (x + 2) % 28 < 2) continue;  // bevel columns
        Color c = texture_muro.get(x, 10);
        EXPECT_EQ(texture_muro.get(x, 300), c);
        EXPECT_EQ(texture_muro.get(x + 1, 10), c);
        EXPECT_LE(std::abs(c.r - k.fondo.r), 20);
        EXPECT_EQ(c.g - k.fondo.g, c.r - k.fondo.r);
        EXPECT_EQ(texture_muro.get(x + 2, 10), k.fondo);
    }

    tam(560, 336);
    generar_textura_muro(26);
    k = colores_muro(26);
    for (int y = 5; y < 336; y += 5) {
        // The same for rows: y = 55 is skipped because 56 starts a tile.
        if (y % 28 < 2 || (y + 1) % 28 < 2 || (y + 2) % 28 < 2) continue;  // bevel rows
        Color c = texture_muro.get(10, y);
        EXPECT_EQ(texture_muro.get(500, y + 1), c);
        EXPECT_LE(std::abs(c.r - k.fondo.r), 15);
        EXPECT_EQ(texture_muro.get(10, y + 2), k.fondo);
    }

    tam(2800, 1792);
    generar_textura_muro(31);
    k = colores_muro(31);
    const Color rojo(200, 0, 0);
    int cruces = 0;
    for (int x = 0; x < 2800; x += 140)
        for (int y = 0; y < 1792; y += 140) {
            if (texture_muro.get(x + 42, y + 42) == rojo) ++cruces;
            // The last row of cells starts at 1680 and would end at 1820, past the texture's 1792,
            // so its crosses are only counted by their middle.
            if (x + 140 > 2800 || y + 140 > 1792) continue;
            // The upright bar spans x + 38 to 46 and y + 31 to 55, and the other bar is the same
            // with x and y exchanged. Opposite corners must be red and the pixels just beside the
            // bars must be face.
            EXPECT_EQ(texture_muro.get(x + 38, y + 31), rojo);
            EXPECT_EQ(texture_muro.get(x + 46, y + 55), rojo);
            EXPECT_EQ(texture_muro.get(x + 37, y + 31), k.fondo);
            EXPECT_EQ(texture_muro.get(x + 47, y + 31), k.fondo);
            EXPECT_EQ(texture_muro.get(x + 31, y + 38), rojo);
            EXPECT_EQ(texture_muro.get(x + 55, y + 46), rojo);
            EXPECT_EQ(texture_muro.get(x + 31, y + 37), k.fondo);
            EXPECT_EQ(texture_muro.get(x + 31, y + 47), k.fondo);
        }
    // 2800 / 140 gives 20 columns; 1792 / 140 gives 12 whole rows and a cut one whose crosses
    // still fit.
    EXPECT_EQ(cruces, 20 * 13);
}

TEST_F(Texturas, FloorGrainOnItsGrid) {
    tam(1120, 672);
    seed_random(9);
    generar_textura_suelo(1);
    const Color base = color_suelo(1);
    // One counter for each tone from -15 to 15, kept at index tone + 15.
    std::vector<int> tonos(31, 0);
    for (int y = 0; y < 672; ++y)
        for (int x = 0; x < 1120; ++x) {
            Color c = texture_suelo.get(x, y);
            bool en_punto = x % 8 >= 1 && x % 8 <= 3 && y % 8 >= 1 && y % 8 <= 3;
            if (!en_punto) {
                ASSERT_EQ(c, base) << x << "," << y;
                continue;
            }
            int d = c.r - base.r;
            ASSERT_EQ(c, Color(base.r + d, base.g + d, base.b + d));
            ASSERT_LE(std::abs(d), 15);
            // A dot is one colour over its 3x3 pixels.
            ASSERT_EQ(c, texture_suelo.get(x - x % 8 + 2, y - y % 8 + 2));
            // Only the dot's middle pixel is counted, so each dot counts once: 140 * 84 = 11760
            // dots over 31 tones.
            if (x % 8 == 2 && y % 8 == 2) ++tonos[d + 15];
        }
    for (int n : tonos) EXPECT_GT(n, 0);  // every tone from -15 to 15 shows
    // The last cell starts at 1112. This also needs a seed that gives the dot a tone other than 0,
    // which would look like the base.
    EXPECT_NE(texture_suelo.get(1114, 2), base);  // the last dot column
}

TEST_F(Texturas, DrawOrderOfGrainAndSpeckles) {
    // Floor tones are drawn column by column (x outer, y inner).
    tam(112, 84);
    seed_random(21);
    generar_textura_suelo(3);
    const Color base = color_suelo(3);
    seed_random(21);
    // 14 columns of 11 cells. The last cell of a column has only 4 rows, 80 to 83, yet its dot at
    // 81 to 83 fits.
    for (int x = 0; x < 112; x += 8)
        for (int y = 0; y < 84; y += 8) {
            int tono = rand_int(-15, 15);
            ASSERT_EQ(texture_suelo.get(x + 2, y + 2), con_tono(base, tono)) << x << "," << y;
        }
    // Each speckle draws x, then y, then its tone; the last one is drawn over all others.
    int vistos = 0;
    // Many seeds are tried because the last speckle may fall where the bevel hides it.
    for (uint64_t semilla = 1; semilla <= 40; ++semilla) {
        tam(84, 84);  // 28 speckles
        seed_random(semilla);
        generar_textura_muro(2);
        seed_random(semilla);
        int x = 0, y = 0, tono = 0;
        for (int i = 0; i < 84 * 84 / 250; ++i) {
            x = rand_int(0, 83);
            y = rand_int(0, 83);
            tono = rand_int(-25, 25);
        }
        if (x % 28 < 3 || y % 28 < 3) continue;  // the bevel may cover it
        EXPECT_EQ(texture_muro.get(x, y), con_tono(colores_muro(2).fondo, tono)) << semilla;
        ++vistos;
    }
    // Keeps the loop from passing with nothing compared. About (25 / 28) squared, or 80 percent,
    // of the spots clear the bevel, so some 32 of 40 seeds should count.
    EXPECT_GT(vistos, 10);
}

TEST_F(Texturas, BlackFloorGrainStaysInRange) {
    tam(560, 336);
    generar_textura_suelo(200);
    for (int y = 0; y < 336; ++y)
        for (int x = 0; x < 560; ++x) {
            Color c = texture_suelo.get(x, y);
            // Level 200's floor is black, so a tone of -15 must stop at 0 and not wrap round to a
            // high value, while 15 gives the brightest grain.
            ASSERT_LE(c.r, 15);
            ASSERT_EQ(c.r, c.g);
            ASSERT_EQ(c.r, c.b);
        }
}

TEST_F(Texturas, FreeingLeavesNoLevelSizedSurface) {
    tam(1120, 672);
    generar_textura_suelo(1);
    generar_textura_muro(1);
    liberar_texturas();
    EXPECT_FALSE(texture_suelo);
    EXPECT_FALSE(texture_muro);
}

}  // namespace
