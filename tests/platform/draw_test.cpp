/*
 * Checks the drawing primitives pixel by pixel on small surfaces. One table of shapes, each with
 * sample pixels inside and outside and a bounding box, is run on a surface with alpha and again on
 * an opaque one. Further tests cover writing over instead of blending, width 0 as filled,
 * degenerate input, and thick lines whose coordinates go far past the target. The last one
 * compares clipped lines with the same lines on a larger surface, so it needs no table of expected
 * pixels.
 */
#include <gtest/gtest.h>
#include <climits>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>
#include "platform/draw.h"

namespace {

constexpr double kPi = std::numbers::pi;
// The four channels all differ, so a swapped channel shows, and an alpha below 255 shows whether
// the target stores it or drops it.
const Color kInk(10, 200, 30, 77);

struct Px {
    int x, y;
};

// The drawing call takes its surface and colour as arguments, so the same case can run on
// different kinds of target.
struct Case {
    std::string name;
    std::function<void(Surface&, Color)> draw;
    std::vector<Px> inside;
    std::vector<Px> outside;
    // An empty box turns each set pixel into a failure, which is how the cases that draw nothing
    // are checked.
    Rect box;  // nothing may change outside it
};

// Expected pixels follow the primitives' rounding. Real positions are cut toward zero: 2.9 becomes
// 2 and -0.5 becomes 0. A circle of radius 5 at 20 covers 15 to 25, eleven pixels, and a line
// includes both ends. An even line width puts its extra row below or its extra column to the
// right: width 16 on row 10 covers rows 3 to 18, seven above and eight below. Arc angles grow
// counterclockwise on screen from the right, so pi to 1.5 pi is the lower-left quarter.
std::vector<Case> cases() {
    return {
        {"rect filled", [](Surface& s, Color c) { draw_rect(s, c, RectF{5, 5, 10, 6}); },
         {{5, 5}, {14, 10}, {10, 8}}, {{4, 5}, {15, 5}, {5, 11}, {5, 4}}, Rect{5, 5, 10, 6}},
        {"rect outline width 2", [](Surface& s, Color c) { draw_rect(s, c, RectF{5, 5, 10, 10}, 2); },
         {{5, 5}, {6, 9}, {14, 14}, {13, 10}}, {{7, 7}, {12, 12}, {4, 4}, {15, 15}}, Rect{5, 5, 10, 10}},
        {"rect rounded filled", [](Surface& s, Color c) { draw_rect(s, c, RectF{5, 5, 20, 20}, 0, 4); },
         {{7, 5}, {5, 8}, {5, 9}, {15, 15}, {24, 21}}, {{5, 5}, {6, 5}, {24, 24}, {5, 6}}, Rect{5, 5, 20, 20}},
        {"rect rounded outline", [](Surface& s, Color c) { draw_rect(s, c, RectF{0, 0, 40, 30}, 4, 10); },
         {{20, 0}, {20, 3}, {0, 15}, {3, 15}, {39, 15}, {20, 29}}, {{0, 0}, {20, 4}, {4, 15}, {35, 15}, {20, 20}},
         Rect{0, 0, 40, 30}},
        {"rect real position cut toward zero", [](Surface& s, Color c) { draw_rect(s, c, RectF{-0.5, 2.9, 3.9, 1.2}); },
         {{0, 2}, {2, 2}}, {{3, 2}, {0, 3}, {0, 1}}, Rect{0, 2, 3, 1}},
        {"circle filled", [](Surface& s, Color c) { draw_circle(s, c, PointF{20, 20}, 5); },
         {{15, 20}, {25, 20}, {20, 15}, {20, 25}, {17, 16}, {20, 20}}, {{26, 20}, {14, 20}, {20, 26}, {16, 16}},
         Rect{15, 15, 11, 11}},
        {"circle ring width 1", [](Surface& s, Color c) { draw_circle(s, c, PointF{20, 20}, 5, 1); },
         {{25, 20}, {15, 20}, {20, 25}, {20, 15}}, {{20, 20}, {24, 20}, {26, 20}}, Rect{15, 15, 11, 11}},
        {"circle real centre cut", [](Surface& s, Color c) { draw_circle(s, c, PointF{20.9, 20.9}, 2.7); },
         {{20, 20}, {18, 20}, {22, 20}}, {{23, 20}, {20, 23}}, Rect{18, 18, 5, 5}},
        {"circle radius below 1", [](Surface& s, Color c) { draw_circle(s, c, PointF{20, 20}, 0.9); },
         {}, {{20, 20}}, Rect{0, 0, 0, 0}},
        {"circle clipped at the corner", [](Surface& s, Color c) { draw_circle(s, c, PointF{-3, -3}, 5); },
         {{0, 0}, {1, 0}}, {{3, 3}}, Rect{0, 0, 3, 3}},
        {"ellipse filled", [](Surface& s, Color c) { draw_ellipse(s, c, RectF{10, 10, 20, 10}); },
         {{10, 15}, {29, 15}, {20, 10}, {20, 19}}, {{9, 15}, {30, 15}, {15, 10}, {20, 9}, {20, 20}},
         Rect{10, 10, 20, 10}},
        {"ellipse outline width 2", [](Surface& s, Color c) { draw_ellipse(s, c, RectF{10, 10, 20, 16}, 2); },
         {{10, 18}, {11, 18}, {29, 18}, {20, 10}, {20, 11}}, {{12, 18}, {20, 18}, {20, 12}, {9, 18}},
         Rect{10, 10, 20, 16}},
        {"arc lower-left quarter", [](Surface& s, Color c) { draw_arc(s, c, RectF{10, 10, 20, 20}, kPi, 1.5 * kPi, 2); },
         {{10, 20}, {11, 20}, {19, 29}, {19, 28}}, {{29, 20}, {20, 10}, {21, 29}, {15, 20}, {12, 20}},
         Rect{10, 10, 20, 20}},
        {"arc across angle zero", [](Surface& s, Color c) { draw_arc(s, c, RectF{10, 10, 20, 20}, -kPi / 4, kPi / 4, 1); },
         {{29, 20}, {29, 19}}, {{10, 20}, {20, 10}, {20, 29}}, Rect{10, 10, 20, 20}},
        {"arc width 0 draws nothing", [](Surface& s, Color c) { draw_arc(s, c, RectF{10, 10, 20, 20}, 0, kPi, 0); },
         {}, {{10, 20}, {29, 20}, {20, 10}}, Rect{0, 0, 0, 0}},
        {"line horizontal width 1", [](Surface& s, Color c) { draw_line(s, c, PointF{15, 10}, PointF{5, 10}); },
         {{5, 10}, {15, 10}, {10, 10}}, {{4, 10}, {16, 10}, {10, 9}, {10, 11}}, Rect{5, 10, 11, 1}},
        {"line horizontal width 2 leans down", [](Surface& s, Color c) { draw_line(s, c, PointF{5, 10}, PointF{15, 10}, 2); },
         {{5, 10}, {15, 11}}, {{10, 9}, {10, 12}, {4, 10}, {16, 11}}, Rect{5, 10, 11, 2}},
        {"line horizontal width 3 centred", [](Surface& s, Color c) { draw_line(s, c, PointF{5, 10}, PointF{15, 10}, 3); },
         {{5, 9}, {15, 11}}, {{10, 8}, {10, 12}}, Rect{5, 9, 11, 3}},
        {"line horizontal width 16", [](Surface& s, Color c) { draw_line(s, c, PointF{5, 10}, PointF{33, 10}, 16); },
         {{5, 3}, {33, 18}}, {{10, 2}, {10, 19}, {34, 10}}, Rect{5, 3, 29, 16}},
        {"line vertical width 2 leans right", [](Surface& s, Color c) { draw_line(s, c, PointF{10, 5}, PointF{10, 15}, 2); },
         {{10, 5}, {11, 15}}, {{9, 10}, {12, 10}, {10, 16}}, Rect{10, 5, 2, 11}},
        {"line width 0 draws nothing", [](Surface& s, Color c) { draw_line(s, c, PointF{5, 10}, PointF{15, 10}, 0); },
         {}, {{5, 10}, {10, 10}}, Rect{0, 0, 0, 0}},
        {"line diagonal width 1", [](Surface& s, Color c) { draw_line(s, c, PointF{0, 0}, PointF{5, 5}); },
         {{0, 0}, {3, 3}, {5, 5}}, {{1, 0}, {0, 1}, {6, 6}}, Rect{0, 0, 6, 6}},
        {"line diagonal width 4", [](Surface& s, Color c) { draw_line(s, c, PointF{10, 10}, PointF{30, 30}, 4); },
         {{10, 10}, {20, 20}, {30, 30}, {20, 18}, {21, 20}}, {{20, 16}, {25, 20}, {20, 25}}, Rect{9, 9, 24, 24}},
        {"polyline", [](Surface& s, Color c) { draw_lines(s, c, false, {{5, 5}, {15, 5}, {15, 15}}); },
         {{5, 5}, {15, 5}, {15, 15}}, {{5, 15}, {10, 10}}, Rect{5, 5, 11, 11}},
        {"polyline closed", [](Surface& s, Color c) { draw_lines(s, c, true, {{5, 5}, {15, 5}, {15, 15}}); },
         {{10, 10}, {5, 5}}, {{14, 6}, {6, 14}}, Rect{5, 5, 11, 11}},
        {"polygon filled", [](Surface& s, Color c) { draw_polygon(s, c, {{10, 10}, {30, 10}, {20, 30}}); },
         {{10, 10}, {30, 10}, {20, 30}, {20, 20}, {15, 20}}, {{9, 10}, {31, 10}, {20, 31}, {12, 20}, {20, 9}},
         Rect{10, 10, 21, 21}},
        {"polygon outline", [](Surface& s, Color c) { draw_polygon(s, c, {{10, 10}, {30, 10}, {20, 30}}, 1); },
         {{10, 10}, {20, 10}, {20, 30}}, {{20, 20}, {20, 11}}, Rect{10, 10, 21, 21}},
        {"polygon flat still shows", [](Surface& s, Color c) { draw_polygon(s, c, {{5, 5}, {15, 5}}); },
         {{5, 5}, {15, 5}}, {{5, 6}}, Rect{5, 5, 11, 1}},
        {"polygon self-crossing even-odd", [](Surface& s, Color c) {
             std::vector<PointF> p;
             // Visiting every second corner of a regular pentagon draws a five-pointed star. Its
             // edges wind twice around the middle, so the even-odd rule leaves (20, 20) empty
             // while the points of the star are filled.
             for (int k : {0, 2, 4, 1, 3}) {
                 double t = k * 2 * kPi / 5 - kPi / 2;
                 p.push_back(PointF{20 + 15 * std::cos(t), 20 + 15 * std::sin(t)});
             }
             draw_polygon(s, c, p);
         },
         {{20, 5}, {20, 10}}, {{20, 20}}, Rect{5, 5, 31, 31}},
    };
}

// The right and bottom edges are excluded: a box at 5 with width 10 ends at pixel 14.
bool inside_box(Rect b, int x, int y) { return x >= b.x && y >= b.y && x < b.x + b.w && y < b.y + b.h; }

TEST(Primitives, PixelsInsideOnTheEdgeAndOutside) {
    for (const auto& c : cases()) {
        SCOPED_TRACE(c.name);
        Surface s = Surface::with_alpha(40, 40);
        c.draw(s, kInk);
        for (auto p : c.inside) EXPECT_EQ(s.get(p.x, p.y), kInk) << "inside " << p.x << "," << p.y;
        for (auto p : c.outside) EXPECT_EQ(s.get(p.x, p.y), Color(0, 0, 0, 0)) << "outside " << p.x << "," << p.y;
        // Stray pixels are counted and reported once, as a misplaced shape could otherwise print
        // hundreds of failures.
        int stray = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x)
                if (!inside_box(c.box, x, y) && s.get(x, y) != Color(0, 0, 0, 0)) ++stray;
        EXPECT_EQ(stray, 0) << "pixels outside the bounding box";
    }
}

TEST(Primitives, OpaqueTargetDropsAlphaAndKeepsColour) {
    for (const auto& c : cases()) {
        // Cases that draw nothing have no inside pixel to look at here.
        if (c.inside.empty()) continue;
        SCOPED_TRACE(c.name);
        Surface s = Surface::opaque(40, 40);
        // White differs from the ink in all three colours, so a pixel left undrawn cannot pass.
        s.fill(Color(255, 255, 255));
        c.draw(s, kInk);
        for (auto p : c.inside) EXPECT_EQ(s.get(p.x, p.y), Color(10, 200, 30, 255));
    }
}

TEST(Primitives, WriteOverInsteadOfBlending) {
    Surface s = Surface::with_alpha(20, 20);
    s.fill(Color(255, 0, 0, 255));
    draw_rect(s, Color(0, 0, 255, 15), RectF{0, 0, 20, 20});
    // The stored pixel equals the ink, alpha 15 included. Blending at that alpha would have left
    // it mostly red.
    EXPECT_EQ(s.get(5, 5), Color(0, 0, 255, 15));
    // The neon core replaces the halo in the middle of the band.
    draw_line(s, Color(0, 200, 255, 15), PointF{2, 10}, PointF{17, 10}, 16);
    // The wide band covers rows 3 to 18 and this narrow one rows 10 and 11. The order matters:
    // drawn first, the core would be overwritten by the halo.
    draw_line(s, Color(0, 200, 255), PointF{2, 10}, PointF{17, 10}, 2);
    EXPECT_EQ(s.get(10, 10), Color(0, 200, 255));
    EXPECT_EQ(s.get(10, 11), Color(0, 200, 255));
    EXPECT_EQ(s.get(10, 12), Color(0, 200, 255, 15));
    EXPECT_EQ(s.get(10, 9), Color(0, 200, 255, 15));
}

TEST(Primitives, WidthZeroIsFilledForEveryClosedShape) {
    Surface a = Surface::with_alpha(40, 40), b = Surface::with_alpha(40, 40);
    draw_ellipse(a, kInk, RectF{4, 6, 30, 20}, 0);
    draw_ellipse(b, kInk, RectF{4, 6, 30, 20});
    // A pixel near the centre must be set, or the comparisons below would also pass on three blank
    // surfaces.
    EXPECT_EQ(a.get(19, 16), kInk);
    // An outline wider than the half axes fills the ellipse too.
    Surface c = Surface::with_alpha(40, 40);
    // The half axes are 15 and 10, so a width of 50 leaves no hole in the middle.
    draw_ellipse(c, kInk, RectF{4, 6, 30, 20}, 50);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            ASSERT_EQ(a.get(x, y), b.get(x, y));
            ASSERT_EQ(a.get(x, y), c.get(x, y));
        }
}

TEST(Primitives, DegenerateInputDrawsNothingAndDoesNotCrash) {
    Surface s = Surface::with_alpha(10, 10);
    // A default surface has no pixels to write to, so drawing on it must return without touching
    // memory.
    Surface none;
    draw_rect(none, kInk, RectF{0, 0, 5, 5});
    // A negative size, a negative width, an empty point list, a single point and NaN must each
    // leave the surface blank; the count at the end covers them together.
    draw_rect(s, kInk, RectF{2, 2, -3, 4});
    draw_rect(s, kInk, RectF{2, 2, 4, 4}, -1);
    draw_ellipse(s, kInk, RectF{2, 2, 0, 4});
    draw_polygon(s, kInk, {});
    draw_lines(s, kInk, true, {{1, 1}});
    draw_circle(s, kInk, PointF{5, 5}, std::nan(""));
    // These ends do not fit in an int, so converting them unchecked would be undefined.
    draw_line(s, kInk, PointF{1e30, 5}, PointF{-1e30, 5});  // held, then clipped to the row
    draw_arc(s, kInk, RectF{0, 0, 10, 10}, std::nan(""), 1.0, 1);
    int set = 0;
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) set += s.get(x, y).a != 0;
    // The long line crosses all ten columns of row 5, giving ten pixels; anything more came from
    // one of the degenerate calls.
    EXPECT_EQ(set, 10);  // only the long line's row
}

// Near-vertical bands two hundred million rows long, a few columns across their length: the rows
// they reach are found from a slope near zero, whose crossings with the target's columns lie far
// past int's range. Every row of the 10x10 target ends up covered from l to r (none when l > r).
TEST(Primitives, NearVerticalThickLinesFarOffOrAcrossTheTarget) {
    struct Steep {
        const char* name;
        PointF a, b;
        int width;
        // First and last covered column, the same for all ten rows because the slope is too small
        // to move the band within the target. The pair 0, -1 stands for no column at all.
        int l, r;
    };
    // In the crossing cases the line runs from x = 4 to x = 6 over two hundred million rows, so
    // near row 0 it is at about 5, and width 3 covers columns 4 to 6. INT_MAX as a width leaves no
    // room for adding to it in int arithmetic.
    const Steep steep[] = {
        {"a million left, leaning right", {-1e6, -1e8}, {-1e6 + 1, 1e8}, 5, 0, -1},
        {"a million left, leaning left", {-1e6, -1e8}, {-1e6 - 1, 1e8}, 5, 0, -1},
        {"a million right, leaning right", {1e6, -1e8}, {1e6 + 1, 1e8}, 4, 0, -1},
        {"a million right, leaning left", {1e6, -1e8}, {1e6 - 1, 1e8}, 4, 0, -1},
        {"at the corner of the plane", {-1e9, -1e9}, {-1e8 + 3, 1e9}, 6, 0, -1},
        {"across, leaning right", {4, -1e8}, {6, 1e8}, 3, 4, 6},
        {"across, leaning left", {6, -1e8}, {4, 1e8}, 3, 4, 6},
        {"across, far wider than the target", {4, -1e8}, {5, 1e8}, 1000, 0, 9},
        {"across, the widest band", {4, -1e8}, {5, 1e8}, INT_MAX, 0, 9},
    };
    for (const auto& t : steep) {
        SCOPED_TRACE(t.name);
        Surface s = Surface::with_alpha(10, 10);
        draw_line(s, kInk, t.a, t.b, t.width);
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x)
                ASSERT_EQ(s.get(x, y), x >= t.l && x <= t.r ? kInk : Color(0, 0, 0, 0)) << x << "," << y;
    }
}

// A line that runs off a surface leaves on it exactly the pixels it leaves on a larger one there:
// clipping skips only work that draws nothing.
TEST(Primitives, ThickLinesClipToTheSamePixelsAsUnclipped) {
    const Color c(255, 255, 255);
    int lines = 0;
    for (int w = 2; w <= 6; ++w)
        for (int ax = -40; ax <= 40; ax += 20)
            for (int bx = -60; bx <= 90; bx += 15)
                for (int by : {-50, -3, 7, 33, 70}) {
                    // On the big surface the ends stay within columns 0 to 150 and rows 20 to 140,
                    // so the part being compared is far from its edges and unaffected by clipping
                    // there.
                    Surface big = Surface::opaque(160, 160), small = Surface::opaque(30, 20);
                    const int ox = 60, oy = 70;  // small's place inside big
                    draw_line(big, c, PointF(ox + ax, oy - 30), PointF(ox + bx, oy + by), w);
                    // The same line without the (60, 70) shift. Both calls use whole coordinates,
                    // so the shift cannot change the rounding.
                    draw_line(small, c, PointF(ax, -30), PointF(bx, by), w);
                    for (int y = 0; y < small.h(); ++y)
                        for (int x = 0; x < small.w(); ++x)
                            ASSERT_EQ(small.get(x, y), big.get(ox + x, oy + y))
                                << "width " << w << " from (" << ax << ",-30) to (" << bx << "," << by << ") at "
                                << x << "," << y;
                    ++lines;
                }
    // Five widths, five starts, eleven end columns and five end rows make 1375 lines; the count
    // catches a loop whose limits were changed by mistake.
    EXPECT_EQ(lines, 5 * 5 * 11 * 5);
}

}  // namespace

