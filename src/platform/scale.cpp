// Bilinear scaling: fixed-point weights per column and per row, rows shared among the row
// pool's workers for the large every-frame scales of the final composition.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>
#include "platform/row_pool.h"
#include "platform/surface.h"

namespace {

// One source pair and the weight (0..256) of the second for each output column or row.
struct Tap {
    int i0 = 0, i1 = 0;
    uint32_t f = 0;
};

std::vector<Tap> taps(int src_n, int dst_n) {
    std::vector<Tap> t(static_cast<size_t>(dst_n));
    for (int d = 0; d < dst_n; ++d) {
        // Pixel centres line up; the outermost output pixels hold the edge colours.
        double pos = (d + 0.5) * src_n / dst_n - 0.5;
        pos = std::clamp(pos, 0.0, double(src_n - 1));
        int i0 = int(pos);
        uint32_t f = uint32_t((pos - i0) * 256.0 + 0.5);
        if (f >= 256) { ++i0; f = 0; }
        i0 = std::min(i0, src_n - 1);
        t[size_t(d)] = Tap{i0, std::min(i0 + 1, src_n - 1), f};
    }
    return t;
}

// All four channels at once, two per 32-bit lane pair.
inline uint32_t lerp(uint32_t p, uint32_t q, uint32_t f) {
    uint32_t g = 256 - f;
    uint32_t rb = ((((p & 0x00FF00FFu) * g + (q & 0x00FF00FFu) * f) + 0x00800080u) >> 8) & 0x00FF00FFu;
    uint32_t ag = ((((p >> 8) & 0x00FF00FFu) * g + ((q >> 8) & 0x00FF00FFu) * f) + 0x00800080u) & 0xFF00FF00u;
    return rb | ag;
}

// Output rows y0..y1-1. Each source row is stretched across once into a cache of two rows,
// then every output row is a straight (vectorisable) mix of the two rows around it.
// `top` is OR-ed into every result: 0xFF000000 when an opaque source goes into an alpha target.
// The scaled picture's columns c0..c1-1 land at dst columns ox + c0.., its rows at dst rows oy + y
// (defaults: the scaled picture is dst itself).
void scale_rows(const Surface& src, Surface& dst, const std::vector<Tap>& tx, const std::vector<Tap>& ty,
                uint32_t top, int y0, int y1, int ox = 0, int oy = 0, int c0 = 0, int c1 = -1) {
    if (c1 < 0) c1 = dst.w();
    const size_t dw = size_t(c1 - c0);
    std::vector<uint32_t> cache[2] = {std::vector<uint32_t>(dw), std::vector<uint32_t>(dw)};
    int held[2] = {-1, -1};
    auto across = [&](int sy) -> const uint32_t* {
        for (int k = 0; k < 2; ++k)
            if (held[k] == sy) return cache[k].data();
        // Replace the row not needed by the current output row's other tap.
        int k = held[0] < held[1] ? 0 : 1;
        const uint32_t* line = src.row(sy);
        uint32_t* out = cache[k].data();
        for (size_t x = 0; x < dw; ++x) {
            const Tap& t = tx[x + size_t(c0)];
            out[x] = lerp(line[t.i0], line[t.i1], t.f) | top;
        }
        held[k] = sy;
        return out;
    };
    for (int y = y0; y < y1; ++y) {
        const Tap& t = ty[size_t(y)];
        uint32_t* out = dst.row(oy + y) + ox + c0;
        const uint32_t* a = across(t.i0);
        if (t.f == 0) {
            std::memcpy(out, a, dw * 4);
            continue;
        }
        const uint32_t* b = across(t.i1);
        if (held[0] != t.i0 && held[1] != t.i0) a = across(t.i0);  // evicted by b
        const uint32_t f = t.f;
        for (size_t x = 0; x < dw; ++x) out[x] = lerp(a[x], b[x], f);
    }
}

}  // namespace

void smooth_scale_into(const Surface& src, Surface& dst) {
    if (!dst || dst.w() == 0 || dst.h() == 0) return;
    if (!src || src.w() == 0 || src.h() == 0) {
        dst.fill(Color(0, 0, 0, 0));
        return;
    }
    if (src.sdl() == dst.sdl()) return;
    if (src.w() == dst.w() && src.h() == dst.h()) {
        const uint32_t top = dst.has_alpha() && !src.has_alpha() ? 0xFF000000u : 0;
        for (int y = 0; y < src.h(); ++y) {
            uint32_t* d = dst.row(y);
            std::memcpy(d, src.row(y), size_t(src.w()) * 4);
            if (top) for (int x = 0; x < src.w(); ++x) d[x] |= top;
        }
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

void smooth_scale_onto(const Surface& src, Surface& dst, Rect r) {
    if (!dst || !src || src.w() == 0 || src.h() == 0 || r.w <= 0 || r.h <= 0) return;
    if (src.sdl() == dst.sdl()) return;
    // The part of the scaled picture that lies inside dst.
    const int c0 = std::max(0, -r.x), c1 = std::min(r.w, dst.w() - r.x);
    const int y0 = std::max(0, -r.y), y1 = std::min(r.h, dst.h() - r.y);
    if (c0 >= c1 || y0 >= y1) return;
    const uint32_t top = !dst.has_alpha() || !src.has_alpha() ? 0xFF000000u : 0;
    const auto tx = taps(src.w(), r.w);
    const auto ty = taps(src.h(), r.h);
    const long pixels = long(c1 - c0) * (y1 - y0);
    const int parts = pixels < 150000 ? 1 : std::min(y1 - y0, 32);
    auto part = [&](int p) {
        scale_rows(src, dst, tx, ty, top, y0 + (y1 - y0) * p / parts, y0 + (y1 - y0) * (p + 1) / parts, r.x, r.y,
                   c0, c1);
    };
    if (parts == 1) part(0);
    else RowPool::get().run(parts, part);
}
