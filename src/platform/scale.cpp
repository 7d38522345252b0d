// Bilinear scaling through libyuv's SIMD rows, on the calling thread: its ARGB byte order is
// our 0xAARRGGBB word in memory.
#include <SDL.h>
#include <libyuv/scale_argb.h>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <utility>
#include "platform/surface.h"

namespace {

constexpr uint32_t kTop = 0xFF000000u;

int pitch(const Surface& s) { return s.sdl()->pitch; }

// The top byte is read by SDL only where the layout has an alpha mask (an alpha surface, or a
// window shown in ARGB): there an opaque result must say 255; elsewhere it is ignored.
bool needs_opaque_top(const Surface& src, const Surface& dst) {
    return dst.sdl()->format->Amask != 0 && !(src.has_alpha() && dst.has_alpha());
}

void set_top(Surface& dst, Rect r) {
    for (int y = r.y; y < r.y + r.h; ++y) {
        uint32_t* d = dst.row(y) + r.x;
        for (int x = 0; x < r.w; ++x) d[x] |= kTop;
    }
}

}  // namespace

void smooth_scale_into(const Surface& src, Surface& dst) {
    if (!dst || dst.w() == 0 || dst.h() == 0) return;
    if (!src || src.w() == 0 || src.h() == 0) {
        dst.fill(Color(0, 0, 0, 0));
        return;
    }
    smooth_scale_onto(src, dst, Rect{0, 0, dst.w(), dst.h()});
}

Surface smooth_scale(const Surface& src, int w, int h) {
    if (!src) return Surface();
    if (w < 0 || h < 0) {
        std::fprintf(stderr, "smooth scale to negative size %dx%d: made it empty\n", w, h);
        w = std::max(w, 0);
        h = std::max(h, 0);
    }
    Surface out = src.w() > 0 && src.h() > 0 ? Surface::for_overwrite(w, h, src.has_alpha())
                                             : (src.has_alpha() ? Surface::with_alpha(w, h) : Surface::opaque(w, h));
    if (out) smooth_scale_into(src, out);
    return out;
}

namespace {

// Scales the part [c0, c1) x [y0, y1) of the scaled picture (its own coordinates), clipped to
// dst; gives the part of dst laid.
Rect escalar(const Surface& src, Surface& dst, Rect r, int c0, int c1, int y0, int y1) {
    if (!dst || !src || src.w() == 0 || src.h() == 0 || r.w <= 0 || r.h <= 0) return Rect{};
    if (src.sdl() == dst.sdl()) return Rect{};
    // The part of the scaled picture that lies inside dst.
    c0 = std::max({c0, 0, -r.x}), c1 = std::min({c1, r.w, dst.w() - r.x});
    y0 = std::max({y0, 0, -r.y}), y1 = std::min({y1, r.h, dst.h() - r.y});
    if (c0 >= c1 || y0 >= y1) return Rect{};
    // libyuv takes the scaled picture's corner, which lies outside dst when r does: the address is
    // worked out as a number so that no pointer leaves dst's pixels here.
    const auto corner = reinterpret_cast<uintptr_t>(dst.row(0)) + uintptr_t(intptr_t(r.y) * pitch(dst)) +
                        uintptr_t(intptr_t(r.x) * 4);
    const int rc = libyuv::ARGBScaleClip(reinterpret_cast<const uint8_t*>(src.row(0)), pitch(src), src.w(), src.h(),
                                         reinterpret_cast<uint8_t*>(corner), pitch(dst), r.w, r.h, c0, y0, c1 - c0,
                                         y1 - y0, libyuv::kFilterBilinear);
    if (rc != 0) {
        std::fprintf(stderr, "cannot scale %dx%d to %dx%d: left the target as it was\n", src.w(), src.h(), r.w, r.h);
        return Rect{};
    }
    const Rect puesto{r.x + c0, r.y + y0, c1 - c0, y1 - y0};
    if (needs_opaque_top(src, dst)) set_top(dst, puesto);
    return puesto;
}

// The scaled pixels [lo, hi) along one axis whose filter reads any of the source pixels [a, b).
// With n source pixels scaled to m, libyuv's bilinear sample of scaled pixel i sits at
// i * (n - 1) / (m - 1) when it enlarges (the end pixels line up) and at (i + 0.5) * n / m - 0.5
// otherwise (the centres line up); it mixes the two pixels around it, so i reads [a, b) when its
// sample lies in (a - 1, b). The sample steps by a 16.16 fraction and may stray a 65536th of a
// pixel per scaled pixel: the bounds widen by that over the whole axis, and by one scaled pixel
// for a sample that lands right on a bound. With one or two pixels on either side the whole axis
// is taken.
std::pair<int, int> alcance(int a, int b, int fuente, int escalado) {
    if (fuente <= 2 || escalado <= 2) return {0, escalado};
    const double deriva = (escalado + 1) / 65536.0;
    double lo, hi;
    if (escalado > fuente) {
        const double k = double(escalado - 1) / (fuente - 1);
        lo = (a - 1 - deriva) * k, hi = (b + deriva) * k;
    } else {
        const double k = double(escalado) / fuente;
        lo = (a - 0.5 - deriva) * k - 0.5, hi = (b + 0.5 + deriva) * k - 0.5;
    }
    return {std::max(int(std::floor(lo)), 0), std::min(int(std::ceil(hi)) + 1, escalado)};
}

}  // namespace

void smooth_scale_onto(const Surface& src, Surface& dst, Rect r) { escalar(src, dst, r, 0, r.w, 0, r.h); }

Rect smooth_scale_part_onto(const Surface& src, Surface& dst, Rect r, Rect parte) {
    if (!src || parte.w <= 0 || parte.h <= 0 || r.w <= 0 || r.h <= 0) return Rect{};
    const auto [c0, c1] = alcance(parte.x, parte.x + parte.w, src.w(), r.w);
    const auto [y0, y1] = alcance(parte.y, parte.y + parte.h, src.h(), r.h);
    return escalar(src, dst, r, c0, c1, y0, y1);
}
