#pragma once
#include <cstdint>

// An RGB colour with an alpha channel; alpha 255 is opaque.
struct Color {
    uint8_t r = 0, g = 0, b = 0, a = 255;
    constexpr Color() = default;
    constexpr Color(int r_, int g_, int b_, int a_ = 255)
        : r(static_cast<uint8_t>(r_)), g(static_cast<uint8_t>(g_)),
          b(static_cast<uint8_t>(b_)), a(static_cast<uint8_t>(a_)) {}
    constexpr bool operator==(const Color&) const = default;
    constexpr Color with_alpha(int alpha) const { return Color(r, g, b, alpha); }
    // Packed as 0xAARRGGBB, the layout of every surface the game makes.
    constexpr uint32_t argb() const {
        return (uint32_t(a) << 24) | (uint32_t(r) << 16) | (uint32_t(g) << 8) | uint32_t(b);
    }
    static constexpr Color from_argb(uint32_t p) {
        return Color(int((p >> 16) & 255), int((p >> 8) & 255), int(p & 255), int(p >> 24));
    }
};
