#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "platform/reposo.h"

namespace {

std::string texto(const std::vector<Rect>& rs) {
    std::string s;
    for (const Rect& r : rs) s += std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.w) + "x" + std::to_string(r.h) + "; ";
    return s;
}

TEST(ReposoCambios, TheChangedCellsSinceTheLastLook) {
    Surface s = Surface::opaque(300, 100);  // 64 x 16 cells: 5 across (the last 44 wide), 7 down (the last 4 high)
    Reposo r;
    EXPECT_EQ(texto(r.cambios(s)), "0,0 300x100; ");  // the first look: all of it
    EXPECT_EQ(texto(r.cambios(s)), "");
    struct Caso {
        std::vector<std::pair<int, int>> pixeles;
        std::string partes;
    };
    const std::vector<Caso> casos{
        {{{70, 20}}, "64,16 64x16; "},
        {{{299, 99}}, "256,96 44x4; "},
        {{{0, 0}, {299, 0}}, "0,0 64x16; 256,0 44x16; "},  // apart in one band
        {{{60, 5}, {70, 5}}, "0,0 128x16; "},             // neighbouring cells run together
        {{{10, 5}, {10, 20}, {10, 40}}, "0,0 64x48; "},   // three bands, one above the other
        {{{10, 5}, {10, 30}, {10, 50}}, "0,0 64x32; 0,48 64x16; "},  // not across an unchanged band
        {{{10, 5}, {70, 20}}, "0,0 64x16; 64,16 64x16; "},  // not across other columns
    };
    uint8_t vez = 0;
    for (const Caso& k : casos) {
        ++vez;  // a colour none of those pixels had before
        for (auto [x, y] : k.pixeles) s.set(x, y, Color(vez, 1, 77));
        EXPECT_EQ(texto(r.cambios(s)), k.partes);
        EXPECT_EQ(texto(r.cambios(s)), "") << "the copy is up to date after a look";
    }
}

TEST(ReposoCambios, AfreshAfterForgettingOrOnAnotherSurface) {
    Surface a = Surface::opaque(80, 40), b = Surface::opaque(80, 40);
    Reposo r;
    r.cambios(a);
    r.olvidar();
    EXPECT_EQ(texto(r.cambios(a)), "0,0 80x40; ");
    EXPECT_EQ(texto(r.cambios(b)), "0,0 80x40; ");
    EXPECT_TRUE(r.sin_cambios(b, Rect{0, 0, 80, 40}));  // the same copy serves both questions
    r.sin_cambios(b, Rect{0, 0, 10, 10});
    EXPECT_EQ(texto(r.cambios(b)), "0,0 80x40; ");  // the last look was at a smaller part
    EXPECT_TRUE(Reposo().cambios(Surface::opaque(0, 0)).empty());
}

}  // namespace
