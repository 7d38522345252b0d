// The logo the build draws, checked as the splash loads it.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include "modelo/recursos.h"
#include "platform/surface.h"

namespace {

TEST(Logo, RgbaWithTransparentCornersAndAnOpaqueMark) {
    SDL_Surface* crudo = IMG_Load(resource_path("logotipo.png").c_str());
    ASSERT_NE(crudo, nullptr) << IMG_GetError();
    EXPECT_TRUE(SDL_ISPIXELFORMAT_ALPHA(crudo->format->format));
    const Surface logo = Surface::adopt(crudo);
    ASSERT_TRUE(logo.has_alpha());
    const int w = logo.w(), h = logo.h();
    ASSERT_GE(w, 300);
    ASSERT_GE(h, 300);

    // Corners: the triangles an eighth of the side along each edge, all clear.
    const int esquina = w / 8;
    for (int y = 0; y < esquina; ++y)
        for (int x = 0; x + y < esquina; ++x) {
            for (auto [px, py] : {std::pair{x, y}, {w - 1 - x, y}, {x, h - 1 - y}, {w - 1 - x, h - 1 - y}})
                ASSERT_EQ(logo.get(px, py).a, 0) << px << "," << py;
        }

    // The middle half is the mark itself: solid throughout, with no stray translucency.
    int opacos = 0, total = 0;
    for (int y = h / 4; y < 3 * h / 4; ++y)
        for (int x = w / 4; x < 3 * w / 4; ++x, ++total) opacos += logo.get(x, y).a == 255;
    EXPECT_GT(opacos, total * 95 / 100);

    // Seen at the splash's size it still has both: the scaled mark is mostly opaque.
    const Surface pequeno = smooth_scale(logo, 300, 300);
    int cubiertos = 0;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 300; ++x) cubiertos += pequeno.get(x, y).a == 255;
    EXPECT_GT(cubiertos, 300 * 300 / 2);
    EXPECT_EQ(pequeno.get(0, 0).a, 0);
}

}  // namespace
