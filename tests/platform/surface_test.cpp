#include <gtest/gtest.h>
#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>
#include <set>
#include <string>
#include <vector>
#include "escalado.h"
#include "platform/surface.h"

namespace {

void expect_near(Color got, Color want, int tol = 1) {
    EXPECT_LE(std::abs(got.r - want.r), tol) << "r " << int(got.r) << " vs " << int(want.r);
    EXPECT_LE(std::abs(got.g - want.g), tol) << "g " << int(got.g) << " vs " << int(want.g);
    EXPECT_LE(std::abs(got.b - want.b), tol) << "b " << int(got.b) << " vs " << int(want.b);
    EXPECT_LE(std::abs(got.a - want.a), tol) << "a " << int(got.a) << " vs " << int(want.a);
}

// Every pixel distinct, so a misplaced one shows.
Surface numbered(int w, int h, bool alpha) {
    Surface s = alpha ? Surface::with_alpha(w, h) : Surface::opaque(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) s.set(x, y, Color(x * 10, y * 10, 100, alpha ? 200 : 255));
    return s;
}

TEST(SurfaceLayout, NewSurfacesAndWrites) {
    Surface o = Surface::opaque(4, 3), a = Surface::with_alpha(4, 3);
    EXPECT_EQ(o.w(), 4);
    EXPECT_EQ(o.h(), 3);
    EXPECT_FALSE(o.has_alpha());
    EXPECT_TRUE(a.has_alpha());
    EXPECT_EQ(o.get(1, 1), Color(0, 0, 0, 255));
    EXPECT_EQ(a.get(1, 1), Color(0, 0, 0, 0));
    o.fill(Color(1, 2, 3, 40));
    a.fill(Color(1, 2, 3, 40));
    EXPECT_EQ(o.get(3, 2), Color(1, 2, 3, 255));  // alpha dropped
    EXPECT_EQ(a.get(3, 2), Color(1, 2, 3, 40));   // alpha stored
    EXPECT_EQ(a.get(-1, 0), Color(0, 0, 0, 0));
    EXPECT_EQ(a.get(4, 0), Color(0, 0, 0, 0));
    a.set(9, 9, Color(9, 9, 9));  // ignored
    a.fill(Color(50, 60, 70, 80), Rect{-2, 1, 4, 10});
    EXPECT_EQ(a.get(0, 1), Color(50, 60, 70, 80));
    EXPECT_EQ(a.get(1, 2), Color(50, 60, 70, 80));
    EXPECT_EQ(a.get(2, 1), Color(1, 2, 3, 40));
    EXPECT_EQ(a.get(0, 0), Color(1, 2, 3, 40));
    Surface empty = Surface::with_alpha(0, 12);  // an empty text
    EXPECT_TRUE(empty);
    EXPECT_EQ(empty.w(), 0);
    EXPECT_EQ(empty.h(), 12);
}

TEST(SurfaceLayout, MinimumBlendKeepsAlpha) {
    Surface a = Surface::with_alpha(2, 1);
    a.set(0, 0, Color(200, 100, 50, 180));
    a.set(1, 0, Color(0, 0, 0, 0));
    a.fill_min(Color(0, 0, 0, 255));
    EXPECT_EQ(a.get(0, 0), Color(0, 0, 0, 180));
    EXPECT_EQ(a.get(1, 0), Color(0, 0, 0, 0));
    a.set(0, 0, Color(200, 100, 50, 180));
    a.fill_min(Color(120, 255, 10, 90));
    EXPECT_EQ(a.get(0, 0), Color(120, 100, 10, 90));
    Surface o = Surface::opaque(1, 1);
    o.fill(Color(200, 100, 50));
    o.fill_min(Color(120, 255, 10, 0));
    EXPECT_EQ(o.get(0, 0), Color(120, 100, 10, 255));
}

TEST(SurfaceLayout, AdoptConvertsToOneOfTheTwoLayouts) {
    SDL_Surface* rgb = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 24, SDL_PIXELFORMAT_RGB24);
    ASSERT_NE(rgb, nullptr);
    SDL_FillRect(rgb, nullptr, SDL_MapRGB(rgb->format, 10, 20, 30));
    Surface o = Surface::adopt(rgb);
    ASSERT_TRUE(o);
    EXPECT_FALSE(o.has_alpha());
    EXPECT_EQ(o.get(1, 1), Color(10, 20, 30, 255));

    SDL_Surface* rgba = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_ABGR8888);
    ASSERT_NE(rgba, nullptr);
    SDL_FillRect(rgba, nullptr, SDL_MapRGBA(rgba->format, 10, 20, 30, 40));
    Surface a = Surface::adopt(rgba);
    ASSERT_TRUE(a);
    EXPECT_TRUE(a.has_alpha());
    EXPECT_EQ(SDL_PIXELFORMAT_ARGB8888, a.sdl()->format->format);
    EXPECT_EQ(a.get(0, 1), Color(10, 20, 30, 40));

    EXPECT_FALSE(Surface::adopt(nullptr));
}

TEST(SurfaceLayout, BorrowedSurfaceIsNotFreed) {
    SDL_Surface* own = SDL_CreateRGBSurfaceWithFormat(0, 3, 3, 32, SDL_PIXELFORMAT_RGB888);
    ASSERT_NE(own, nullptr);
    {
        Surface b = Surface::borrow(own);
        ASSERT_TRUE(b);
        EXPECT_FALSE(b.has_alpha());
        b.fill(Color(7, 8, 9));
    }
    EXPECT_EQ(own->refcount, 1);
    EXPECT_EQ(static_cast<uint32_t*>(own->pixels)[4] & 0xFFFFFFu, 0x070809u);
    SDL_FreeSurface(own);
    SDL_Surface* odd = SDL_CreateRGBSurfaceWithFormat(0, 3, 3, 16, SDL_PIXELFORMAT_RGB565);
    EXPECT_FALSE(Surface::borrow(odd));
    SDL_FreeSurface(odd);
}

struct BlitCase {
    std::string name;
    bool src_alpha;
    Color src;
    uint8_t surface_alpha;
    bool dst_alpha;
    Color dst;
    Color want;
};

TEST(SurfaceBlit, BlendsByPixelAlphaTimesSurfaceAlpha) {
    const std::vector<BlitCase> cases = {
        {"surface 128 over pixel 128 weighs about 64", true, {255, 255, 255, 128}, 128, false, {0, 0, 0}, {64, 64, 64, 255}},
        {"pixel alpha alone", true, {255, 0, 0, 128}, 255, false, {0, 0, 255}, {128, 0, 127, 255}},
        {"opaque source is a copy", false, {10, 20, 30}, 255, false, {200, 200, 200}, {10, 20, 30, 255}},
        {"opaque source onto alpha target", false, {10, 20, 30}, 255, true, {0, 0, 0, 0}, {10, 20, 30, 255}},
        {"opaque source with surface alpha", false, {200, 0, 0}, 128, false, {0, 0, 200}, {100, 0, 100, 255}},
        {"transparent pixel leaves the target", true, {255, 0, 0, 0}, 255, false, {1, 2, 3}, {1, 2, 3, 255}},
        {"surface alpha 0 leaves the target", true, {255, 0, 0, 255}, 0, true, {1, 2, 3, 4}, {1, 2, 3, 4}},
        {"over a transparent target keeps the colour", true, {255, 0, 0, 128}, 255, true, {0, 0, 0, 0}, {255, 0, 0, 128}},
        {"over an opaque pixel of an alpha target", true, {0, 0, 255, 128}, 255, true, {255, 0, 0, 255}, {127, 0, 128, 255}},
        {"over a half-covered pixel", true, {0, 0, 0, 128}, 255, true, {255, 255, 255, 128}, {85, 85, 85, 192}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Surface src = c.src_alpha ? Surface::with_alpha(1, 1) : Surface::opaque(1, 1);
        src.fill(c.src);
        src.set_alpha(c.surface_alpha);
        Surface dst = c.dst_alpha ? Surface::with_alpha(1, 1) : Surface::opaque(1, 1);
        dst.fill(c.dst);
        dst.blit(src, 0, 0);
        expect_near(dst.get(0, 0), c.want);
    }
}

// A display-sized blend goes four pixels at a time with a short tail at the row's end: every
// pixel of both must still be the rounded mix of its own two pixels.
TEST(SurfaceBlit, LargeBlendsMixEveryPixelExactly) {
    constexpr int w = 703, h = 45;  // 703 leaves three pixels after the groups of four
    auto div255 = [](int x) { return (x + 128 + ((x + 128) >> 8)) >> 8; };
    struct Case {
        const char* name;
        bool per_pixel;
        uint8_t surface_alpha;
    };
    for (const Case& c : {Case{"per-pixel alpha", true, 255}, Case{"surface alpha 77", false, 77},
                          Case{"per-pixel alpha times surface alpha 77", true, 77}}) {
        SCOPED_TRACE(c.name);
        Surface src = c.per_pixel ? Surface::with_alpha(w, h) : Surface::opaque(w, h);
        Surface dst = Surface::opaque(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                src.set(x, y, Color((x * 37 + y) % 256, (y * 11) % 256, (x ^ y) % 256, (x + 3 * y) % 256));
                dst.set(x, y, Color((y * 53) % 256, (x * 29) % 256, (x + y) % 256));
            }
        src.set_alpha(c.surface_alpha);
        Surface before = dst.copy();
        dst.blit(src, 0, 0);
        int wrong = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const Color s = src.get(x, y), d = before.get(x, y), got = dst.get(x, y);
                const int a = !c.per_pixel ? c.surface_alpha : c.surface_alpha == 255 ? s.a : div255(s.a * c.surface_alpha);
                auto mix = [&](int cs, int cd) { return a == 0 ? cd : a == 255 ? cs : div255(cs * a + cd * (255 - a)); };
                if (got != Color(mix(s.r, d.r), mix(s.g, d.g), mix(s.b, d.b))) ++wrong;
                if ((dst.row(y)[x] >> 24) != 255) ++wrong;  // the unused top byte of the result stays 255
            }
        EXPECT_EQ(wrong, 0);
    }
}

TEST(SurfaceBlit, ClipsAtNegativeAndFarPositions) {
    Surface src = numbered(4, 4, false);
    Surface dst = Surface::opaque(3, 3);
    dst.blit(src, -2, -1);
    EXPECT_EQ(dst.get(0, 0), src.get(2, 1));
    EXPECT_EQ(dst.get(1, 2), src.get(3, 3));
    EXPECT_EQ(dst.get(2, 0), Color(0, 0, 0));  // past the source's right edge
    // Real positions are cut toward zero: -1.7 lands at -1, 0.9 at 0.
    Surface d2 = Surface::opaque(3, 3);
    d2.blit(src, -1.7, 0.9);
    EXPECT_EQ(d2.get(0, 0), src.get(1, 0));
    Surface d3 = Surface::opaque(3, 3);
    d3.blit(src, 3, 0);
    d3.blit(src, -4, 0);
    d3.blit(src, 1e30, -1e30);
    EXPECT_EQ(d3.get(0, 0), Color(0, 0, 0));
    // A source rectangle picks a part of the source.
    Surface d4 = Surface::opaque(3, 3);
    d4.blit(src, 1, 1, Rect{2, 2, 5, 5});
    EXPECT_EQ(d4.get(1, 1), src.get(2, 2));
    EXPECT_EQ(d4.get(2, 2), src.get(3, 3));
    EXPECT_EQ(d4.get(0, 0), Color(0, 0, 0));
}

// A source box reaching past the source lays only the part inside it, each pixel where the box
// puts it: what is cut off its left or top moves the rest right or down by as much.
TEST(SurfaceBlit, ASourceBoxPastTheSourceLaysThePartInsideWhereTheBoxPutsIt) {
    struct Caso {
        const char* que;
        Rect caja;
        int x, y;
        Rect parte;  // the source pixels laid, all of them within the target
        int px, py;  // where the part's top-left pixel lands
    };
    const Caso casos[] = {
        {"left", {-2, 0, 4, 3}, 5, 5, {0, 0, 2, 3}, 7, 5},
        {"top", {1, -3, 2, 5}, 4, 2, {1, 0, 2, 2}, 4, 5},
        {"left and top", {-2, -1, 6, 6}, 5, 5, {0, 0, 4, 4}, 7, 6},
        {"every side", {-1, -2, 7, 8}, 2, 3, {0, 0, 4, 4}, 3, 5},
        {"right and bottom", {2, 3, 5, 5}, 1, 1, {2, 3, 2, 1}, 1, 1},
        {"left, and the target's left too", {-2, 0, 4, 4}, -3, 0, {1, 0, 1, 4}, 0, 0},
        {"wholly left and above", {-6, -4, 3, 3}, 2, 2, {}, 0, 0},
        {"wholly right", {4, 0, 2, 2}, 0, 0, {}, 0, 0},
    };
    const Surface src = numbered(4, 4, false);
    const Color fondo(1, 2, 3);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        Surface dst = Surface::opaque(12, 12);
        dst.fill(fondo);
        dst.blit(src, c.x, c.y, c.caja);
        int mal = 0;
        for (int y = 0; y < dst.h(); ++y)
            for (int x = 0; x < dst.w(); ++x) {
                const int i = x - c.px, j = y - c.py;
                const bool laid = i >= 0 && j >= 0 && i < c.parte.w && j < c.parte.h;
                const Color want = laid ? src.get(c.parte.x + i, c.parte.y + j) : fondo;
                const Color got = dst.get(x, y);
                if (got != want && ++mal <= 3)
                    ADD_FAILURE() << "at (" << x << ", " << y << "): " << int(got.r) << "," << int(got.g) << ","
                                  << int(got.b) << " where " << int(want.r) << "," << int(want.g) << ","
                                  << int(want.b);
            }
        EXPECT_EQ(mal, 0);
    }
}

TEST(SurfaceBlit, OntoItselfReadsTheOldPixels) {
    Surface s = numbered(4, 1, false);
    Surface before = s.copy();
    s.blit(s, 1, 0);
    EXPECT_EQ(s.get(0, 0), before.get(0, 0));
    for (int x = 1; x < 4; ++x) EXPECT_EQ(s.get(x, 0), before.get(x - 1, 0));
}

TEST(SurfaceCopies, CopySubAndFlip) {
    Surface src = numbered(4, 3, true);
    src.set_alpha(77);
    Surface c = src.copy();
    EXPECT_EQ(c.alpha(), 77);
    EXPECT_TRUE(c.has_alpha());
    src.set(0, 0, Color(1, 1, 1, 1));
    EXPECT_EQ(c.get(0, 0), Color(0, 0, 100, 200));  // independent pixels
    Surface s = src.sub(Rect{2, 1, 5, 5});
    EXPECT_EQ(s.w(), 2);
    EXPECT_EQ(s.h(), 2);
    EXPECT_EQ(s.get(0, 0), src.get(2, 1));
    Surface f = flip_h(src);
    EXPECT_EQ(f.w(), 4);
    EXPECT_TRUE(f.has_alpha());
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(f.get(x, y), src.get(3 - x, y));
}

TEST(SurfaceRotate, QuarterTurnsAreExact) {
    // Marked image 3 wide, 2 high: red at the top-right corner.
    Surface src = Surface::with_alpha(3, 2);
    src.fill(Color(0, 0, 255, 255));
    src.set(2, 0, Color(255, 0, 0, 255));
    struct Turn {
        double deg;
        int w, h, mx, my;
    };
    // Counter-clockwise on screen: +90 carries the top-right corner to the top-left.
    for (Turn t : {Turn{90, 2, 3, 0, 0}, Turn{-270, 2, 3, 0, 0}, Turn{180, 3, 2, 0, 1}, Turn{-90, 2, 3, 1, 2},
                   Turn{270, 2, 3, 1, 2}, Turn{360, 3, 2, 2, 0}, Turn{0, 3, 2, 2, 0}}) {
        SCOPED_TRACE(t.deg);
        Surface r = rotate(src, t.deg);
        ASSERT_EQ(r.w(), t.w);
        ASSERT_EQ(r.h(), t.h);
        int red = 0;
        for (int y = 0; y < r.h(); ++y)
            for (int x = 0; x < r.w(); ++x) red += r.get(x, y) == Color(255, 0, 0, 255);
        EXPECT_EQ(red, 1);
        EXPECT_EQ(r.get(t.mx, t.my), Color(255, 0, 0, 255));
    }
}

TEST(SurfaceRotate, TurnedImageFillsItsBoundingBoxWithTransparentCorners) {
    Surface src = Surface::with_alpha(20, 10);
    src.fill(Color(255, 255, 255, 255));
    src.fill(Color(255, 0, 0, 255), Rect{15, 0, 5, 10});  // right end red
    Surface r = rotate(src, 30);
    // Bounding box of a 20 x 10 image turned by 30 degrees: 22.3 x 18.7.
    EXPECT_EQ(r.w(), 23);
    EXPECT_EQ(r.h(), 19);
    EXPECT_EQ(r.get(0, 0), Color(0, 0, 0, 0));
    EXPECT_EQ(r.get(r.w() - 1, r.h() - 1), Color(0, 0, 0, 0));
    EXPECT_EQ(r.get(r.w() / 2, r.h() / 2), Color(255, 255, 255, 255));
    // Turned counter-clockwise, the red right end rises: it shows right of centre, above the middle.
    EXPECT_EQ(r.get(r.w() / 2 + 7, r.h() / 2 - 4), Color(255, 0, 0, 255));
    Surface o = rotate(Surface::opaque(5, 5), 45);
    EXPECT_FALSE(o.has_alpha());
    EXPECT_EQ(o.get(0, 0), Color(0, 0, 0, 255));
}

TEST(SurfaceScale, SameSizeIsACopy) {
    Surface src = numbered(7, 5, true);
    Surface s = smooth_scale(src, 7, 5);
    ASSERT_EQ(s.w(), 7);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x) ASSERT_EQ(s.get(x, y), src.get(x, y));
}

TEST(SurfaceScale, TwoColourSplitKeepsItsColoursAtTheEnds) {
    for (auto [w, h] : {std::pair{8, 4}, std::pair{1440, 1080}}) {
        SCOPED_TRACE(w);
        Surface src = Surface::opaque(8, 4);
        src.fill(Color(255, 0, 0));
        src.fill(Color(0, 0, 255), Rect{4, 0, 4, 4});
        Surface s = smooth_scale(src, w * 4, h);
        ASSERT_EQ(s.w(), w * 4);
        ASSERT_EQ(s.h(), h);
        for (int y = 0; y < h; ++y) {
            ASSERT_TRUE(casi(s.get(0, y), Color(255, 0, 0))) << y;
            ASSERT_TRUE(casi(s.get(s.w() - 1, y), Color(0, 0, 255))) << y;
        }
        // Smooth, not nearest: the seam holds a mix.
        Color mid = s.get(s.w() / 2, h / 2);
        EXPECT_GT(mid.r, 40);
        EXPECT_GT(mid.b, 40);
    }
}

// Where each output pixel samples its source: enlarged, the outermost output pixels sit on the
// outermost source pixels and the rest are spread evenly between; shrunk, pixel centres line up.
double sample_at(int d, int n_src, int n_dst) {
    if (n_src == 1) return 0;
    if (n_dst > n_src) return double(d) * (n_src - 1) / (n_dst - 1);
    return std::clamp((d + 0.5) * n_src / n_dst - 0.5, 0.0, double(n_src - 1));
}

// The textbook bilinear mix of the four source pixels around each sample, in real numbers.
Surface reference_bilinear(const Surface& src, int w, int h) {
    Surface out = src.has_alpha() ? Surface::with_alpha(w, h) : Surface::opaque(w, h);
    for (int y = 0; y < h; ++y) {
        const double py = sample_at(y, src.h(), h);
        const int y0 = int(py), y1 = std::min(y0 + 1, src.h() - 1);
        const double fy = py - y0;
        for (int x = 0; x < w; ++x) {
            const double px = sample_at(x, src.w(), w);
            const int x0 = int(px), x1 = std::min(x0 + 1, src.w() - 1);
            const double fx = px - x0;
            const Color a = src.get(x0, y0), b = src.get(x1, y0), c = src.get(x0, y1), d = src.get(x1, y1);
            auto mix = [&](uint8_t Color::*ch) {
                const double top = a.*ch * (1 - fx) + b.*ch * fx, bottom = c.*ch * (1 - fx) + d.*ch * fx;
                return int(std::lround(top * (1 - fy) + bottom * fy));
            };
            out.set(x, y, Color(mix(&Color::r), mix(&Color::g), mix(&Color::b), mix(&Color::a)));
        }
    }
    return out;
}

// Noise is the hardest picture for a scaler: every misplaced weight shows. The sizes keep the
// display's factors: the game view and the panel onto 1080 rows (x 45/28) and onto 2160 (x 45/14),
// and a canvas shrunk onto a smaller display.
TEST(SurfaceScale, CloseToTheReferenceBilinearAtTheDisplayFactors) {
    struct Case {
        int sw, sh, dw, dh;
        bool alpha;
    };
    const Case cases[] = {{56, 28, 90, 45, false},  {56, 28, 180, 90, false}, {7, 56, 12, 90, false},
                          {56, 28, 180, 90, true},  {90, 45, 56, 28, true},   {100, 50, 96, 54, false}};
    std::mt19937 rng(18);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.sw) + "x" + std::to_string(c.sh) + " -> " + std::to_string(c.dw) + "x" +
                     std::to_string(c.dh) + (c.alpha ? " alpha" : ""));
        Surface src = c.alpha ? Surface::with_alpha(c.sw, c.sh) : Surface::opaque(c.sw, c.sh);
        for (int y = 0; y < c.sh; ++y)
            for (int x = 0; x < c.sw; ++x) src.set(x, y, Color::from_argb(c.alpha ? rng() : (rng() | 0xFF000000u)));
        const Surface got = smooth_scale(src, c.dw, c.dh), want = reference_bilinear(src, c.dw, c.dh);
        ASSERT_EQ(got.w(), c.dw);
        ASSERT_EQ(got.h(), c.dh);
        int far = 0;
        for (int y = 0; y < c.dh; ++y)
            for (int x = 0; x < c.dw; ++x)
                if (!casi(got.get(x, y), want.get(x, y))) {
                    if (++far < 4) ADD_FAILURE() << x << "," << y << ": " << casi(got.get(x, y), want.get(x, y)).message();
                }
        EXPECT_EQ(far, 0);
    }
}

TEST(SurfaceScale, EnlargedWeightsRunFromEdgeToEdge) {
    Surface src = Surface::opaque(2, 1);
    src.set(0, 0, Color(255, 0, 0));
    src.set(1, 0, Color(0, 0, 255));
    Surface s = smooth_scale(src, 8, 1);
    for (int d = 0; d < 8; ++d) {
        SCOPED_TRACE(d);
        const int red = int(std::lround(255 * (1 - d / 7.0)));
        EXPECT_TRUE(casi(s.get(d, 0), Color(red, 0, 255 - red)));
    }
    // Shrunk 8 to 2, each output pixel is the mix of the two source pixels around its centre.
    Surface wide = Surface::opaque(8, 1);
    for (int x = 0; x < 8; ++x) wide.set(x, 0, Color(x * 30, 0, 0));
    Surface n = smooth_scale(wide, 2, 1);
    EXPECT_TRUE(casi(n.get(0, 0), Color(45, 0, 0)));
    EXPECT_TRUE(casi(n.get(1, 0), Color(165, 0, 0)));
}

TEST(SurfaceScale, DownscaleAndAlphaAndInto) {
    Surface src = Surface::with_alpha(10, 10);
    src.fill(Color(40, 80, 120, 200));
    Surface s = smooth_scale(src, 3, 2);
    EXPECT_TRUE(s.has_alpha());
    EXPECT_TRUE(casi(s.get(1, 1), Color(40, 80, 120, 200)));
    // An opaque picture scaled into an alpha surface comes out opaque, whatever its unused top
    // byte held (zero here, as a new opaque surface has).
    Surface o = Surface::opaque(4, 4);
    for (int y = 0; y < 4; ++y) std::fill_n(o.row(y), 4, 0x00090909u);
    for (auto [w, h] : {std::pair{9, 6}, std::pair{4, 4}}) {
        Surface dst = Surface::with_alpha(w, h);
        smooth_scale_into(o, dst);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                ASSERT_EQ(dst.get(x, y).a, 255) << w << ": " << x << "," << y;
                ASSERT_TRUE(casi(dst.get(x, y), Color(9, 9, 9)));
            }
    }
    EXPECT_EQ(smooth_scale(src, 0, 5).w(), 0);
    EXPECT_EQ(smooth_scale(src, -3, 5).w(), 0);
    // An empty source leaves an empty (transparent) target.
    Surface into = Surface::with_alpha(3, 3);
    into.fill(Color(1, 2, 3, 4));
    smooth_scale_into(Surface::with_alpha(0, 0), into);
    EXPECT_EQ(into.get(1, 1), Color(0, 0, 0, 0));
}

}  // namespace

namespace {

Surface ruido(int w, int h, std::mt19937& rng) {
    Surface s = Surface::opaque(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) s.set(x, y, Color::from_argb(rng() | 0xFF000000u));
    return s;
}

}  // namespace

// A surface made where a freed one lay is another surface all the same: whoever keeps a picture
// on a surface tells them apart by their numbers, never by their addresses.
TEST(SurfaceLayout, EverySurfaceHasANumberOfItsOwn) {
    std::set<uint64_t> vistos;
    const void* direccion = nullptr;
    int misma_direccion = 0;
    for (int k = 0; k < 20; ++k) {
        Surface s = k % 2 ? Surface::opaque(64, 48) : Surface::with_alpha(64, 48);
        misma_direccion += s.sdl() == direccion;
        direccion = s.sdl();
        EXPECT_TRUE(vistos.insert(s.serie()).second) << "number " << s.serie() << " given twice";
    }
    Surface a = Surface::opaque(8, 8);
    const uint64_t n = a.serie();
    Surface b = std::move(a);  // a surface moved keeps its number
    EXPECT_EQ(b.serie(), n);
    EXPECT_EQ(vistos.count(n), 0u);
#ifndef __SANITIZE_ADDRESS__  // its allocator never hands a freed address straight back
    EXPECT_GT(misma_direccion, 0) << "no surface was made at a freed one's address: the case was not shown";
#endif
}

TEST(SurfaceScale, APartLaysExactlyWhatTheWholeScaleLays) {
    // After a box of the source changes, scaling only that box's part over the old scale must
    // give the new whole scale: up at the play factors, down, and placed partly off the target.
    struct Case {
        int sw, sh;
        Rect r;
        int tw, th;
    };
    const Case cases[] = {{224, 168, {0, 0, 360, 270}, 360, 270},      {224, 168, {0, 0, 720, 540}, 720, 540},
                          {224, 168, {-5, 4, 300, 225}, 290, 240},     {224, 168, {10, -6, 150, 112}, 170, 110},
                          {224, 168, {0, 0, 224, 168}, 224, 168},      {97, 61, {3, 2, 251, 158}, 260, 170}};
    std::mt19937 rng(7);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.sw) + "x" + std::to_string(c.sh) + " -> " + std::to_string(c.r.w) + "x" +
                     std::to_string(c.r.h) + " at " + std::to_string(c.r.x) + "," + std::to_string(c.r.y));
        Surface src = ruido(c.sw, c.sh, rng);
        Surface parcial = Surface::opaque(c.tw, c.th);
        smooth_scale_onto(src, parcial, c.r);
        for (int k = 0; k < 25; ++k) {
            // Boxes of one pixel to a third of the picture, at the edges too.
            const int w = 1 + int(rng() % unsigned(k % 3 == 0 ? 3 : c.sw / 3)), h = 1 + int(rng() % unsigned(k % 4 == 0 ? 2 : c.sh / 3));
            const int x = k % 5 == 0 ? c.sw - w : int(rng() % unsigned(c.sw - w + 1));
            const int y = k % 7 == 0 ? 0 : int(rng() % unsigned(c.sh - h + 1));
            for (int j = y; j < y + h; ++j)
                for (int i = x; i < x + w; ++i) src.set(i, j, Color::from_argb(rng() | 0xFF000000u));
            smooth_scale_part_onto(src, parcial, c.r, Rect{x, y, w, h});
            Surface entera = Surface::opaque(c.tw, c.th);
            smooth_scale_onto(src, entera, c.r);
            for (int j = 0; j < c.th; ++j)
                for (int i = 0; i < c.tw; ++i)
                    ASSERT_EQ(parcial.get(i, j), entera.get(i, j)) << "box " << x << "," << y << " " << w << "x" << h << " at " << i << "," << j;
        }
    }
}

// The play view (896x672) onto the displays it meets, where enlarging lines up the end pixels
// instead of the centres: that shifts a box's reach most near the picture's edges, so the boxes
// touch the edges, stand one or two pixels off them, and sit in the middle. They lie 12 source
// pixels apart or more, farther than any reach, so no box's lay can cover another's stale
// pixels, and one whole scale at the end is compared with every pixel of the target.
TEST(SurfaceScale, APartOfTheViewLaysWhatTheWholeScaleLaysAtTheDisplayFactors) {
    constexpr int sw = 896, sh = 672;
    struct Case {
        const char* name;
        Rect r;
        int tw, th;
    };
    const Case cases[] = {
        {"1440x1080, x 1.61", {0, 0, 1440, 1080}, 1440, 1080},
        {"2880x2160, x 3.21", {0, 0, 2880, 2160}, 2880, 2160},
        {"3584x2688, x 4", {0, 0, 3584, 2688}, 3584, 2688},
        {"4480x3360, x 5", {0, 0, 4480, 3360}, 4480, 3360},
        {"5760x4320 (the 8K display), x 6.43", {0, 0, 5760, 4320}, 5760, 4320},
        {"5824x4368, x 6.5, placed partly off the target", {-13, -20, 5824, 4368}, 5806, 4344},
        {"2400x4200, x 2.68 across and x 6.25 down", {0, 0, 2400, 4200}, 2400, 4200},
        {"700x525, shrunk x 0.78", {0, 0, 700, 525}, 700, 525},
        {"500x3000, shrunk x 0.56 across, enlarged x 4.46 down", {0, 0, 500, 3000}, 500, 3000},
    };
    const Rect boxes[] = {
        {0, 0, 4, 3},       {893, 0, 3, 2},     {895, 671, 1, 1},  {500, 669, 5, 3},  // on the corners and edges
        {1, 300, 3, 5},     {300, 1, 9, 2},     {600, 667, 7, 4},                      // one pixel off an edge
        {890, 200, 4, 4},   {2, 668, 6, 2},                                            // two pixels off
        {448, 336, 1, 1},   {200, 150, 40, 30}, {700, 450, 17, 11}, {870, 650, 10, 9},  // inside
    };
    for (const Rect& a : boxes)
        for (const Rect& b : boxes) {
            const int gap_x = std::max(a.x - b.x - b.w, b.x - a.x - a.w), gap_y = std::max(a.y - b.y - b.h, b.y - a.y - a.h);
            ASSERT_TRUE(&a == &b || gap_x >= 12 || gap_y >= 12) << a.x << "," << a.y << " and " << b.x << "," << b.y;
        }
    std::mt19937 rng(9);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Surface src = ruido(sw, sh, rng);
        Surface parcial = Surface::opaque(c.tw, c.th);
        smooth_scale_onto(src, parcial, c.r);
        const double kx = double(c.r.w) / sw, ky = double(c.r.h) / sh;
        for (const Rect& b : boxes) {
            for (int j = b.y; j < b.y + b.h; ++j)
                for (int i = b.x; i < b.x + b.w; ++i) src.set(i, j, Color::from_argb(rng() | 0xFF000000u));
            // Bilinear reads one neighbour each way: what is laid (nothing off the target) stays
            // within two source pixels of the box.
            const Rect puesto = smooth_scale_part_onto(src, parcial, c.r, b);
            const int x0 = c.r.x + int(std::floor((b.x - 2) * kx)) - 2, x1 = c.r.x + int(std::ceil((b.x + b.w + 2) * kx)) + 2;
            const int y0 = c.r.y + int(std::floor((b.y - 2) * ky)) - 2, y1 = c.r.y + int(std::ceil((b.y + b.h + 2) * ky)) + 2;
            const bool cerca = puesto.x >= x0 && puesto.x + puesto.w <= x1 && puesto.y >= y0 && puesto.y + puesto.h <= y1;
            EXPECT_TRUE(puesto.w == 0 || cerca) << "box " << b.x << "," << b.y << " laid " << puesto.x << "," << puesto.y << " " << puesto.w << "x" << puesto.h;
        }
        Surface entera = Surface::opaque(c.tw, c.th);
        smooth_scale_onto(src, entera, c.r);
        int differ = 0, first_x = -1, first_y = -1;
        for (int y = 0; y < c.th; ++y) {
            const uint32_t *p = parcial.row(y), *e = entera.row(y);
            for (int x = 0; x < c.tw; ++x)
                if (p[x] != e[x] && parcial.get(x, y) != entera.get(x, y) && differ++ == 0) first_x = x, first_y = y;
        }
        EXPECT_EQ(differ, 0) << "pixels left stale, the first at " << first_x << "," << first_y;
    }
}

TEST(SurfaceScale, APartLeavesTheRestOfTheTargetAlone) {
    std::mt19937 rng(8);
    Surface src = ruido(224, 168, rng);
    Surface t = Surface::opaque(720, 540);
    const Color marca{1, 2, 3};
    t.fill(marca);
    smooth_scale_part_onto(src, t, Rect{0, 0, 720, 540}, Rect{100, 50, 4, 4});
    // Source pixels 100..103 land on about 321..334 of the 3.2 times larger picture.
    EXPECT_NE(t.get(327, 173), marca);
    for (auto [x, y] : {std::pair{310, 173}, std::pair{345, 173}, std::pair{327, 150}, std::pair{327, 195}, std::pair{0, 0}})
        EXPECT_EQ(t.get(x, y), marca) << x << "," << y;
    smooth_scale_part_onto(src, t, Rect{0, 0, 720, 540}, Rect{0, 0, 0, 5});  // an empty part lays nothing
    EXPECT_EQ(t.get(0, 0), marca);
}

TEST(SurfaceLayout, ABandDrawsOnItsOwnRowsOfTheSurface) {
    Surface s = Surface::opaque(20, 10);
    s.fill(Color(9, 9, 9));
    Surface b = s.band(3, 4);
    ASSERT_EQ(b.w(), 20);
    ASSERT_EQ(b.h(), 4);
    b.fill(Color(200, 0, 0));
    b.set(5, 0, Color(0, 200, 0));
    for (int y = 0; y < 10; ++y) EXPECT_EQ(s.get(0, y), y >= 3 && y < 7 ? Color(200, 0, 0) : Color(9, 9, 9)) << y;
    EXPECT_EQ(s.get(5, 3), Color(0, 200, 0));
    EXPECT_EQ(s.band(8, 5).h(), 2);   // clipped to the surface
    EXPECT_EQ(s.band(12, 3).h(), 0);  // nothing of it
    s.band(12, 3).fill(Color(0, 0, 200));
    EXPECT_EQ(s.get(0, 9), Color(9, 9, 9));
}
