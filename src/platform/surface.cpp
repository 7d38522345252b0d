#include "platform/surface.h"
#include <SDL.h>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>
#include <string>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include "platform/salida.h"

namespace {
constexpr uint32_t kOpaqueFormat = SDL_PIXELFORMAT_RGB888;   // XRGB8888
constexpr uint32_t kAlphaFormat = SDL_PIXELFORMAT_ARGB8888;
constexpr uint32_t kTop = 0xFF000000u;

// Rounded x / 255 for x in [0, 65535].
inline uint32_t div255(uint32_t x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

inline uint32_t chan(uint32_t p, int shift) { return (p >> shift) & 255u; }

// Source over an opaque pixel with weight sa (0..255): div255 of each channel's weighted sum,
// red and blue side by side in one word (each sum fits its 16 bits).
inline uint32_t mix_opaque(uint32_t s, uint32_t d, uint32_t sa) {
    const uint32_t da = 255 - sa;
    uint32_t rb = (s & 0x00FF00FFu) * sa + (d & 0x00FF00FFu) * da + 0x00800080u;
    rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    uint32_t g = ((s >> 8) & 255u) * sa + ((d >> 8) & 255u) * da + 128u;
    g = ((g + (g >> 8)) >> 8) & 255u;
    return kTop | rb | (g << 8);
}

// Source over an opaque row, pixel by pixel with weight sa = its alpha times the surface alpha
// (0..255): each colour byte becomes div255(s sa + d (255 - sa)), which leaves d at sa 0 and
// gives s at 255, so no pixel needs a branch. Every sum fits 16 bits (at most 65407), so four
// pixels go through SSE2's eight 16-bit lanes at once; the top byte comes out 255 from 255 on
// both sides.
void over_opaque_row(const uint32_t* src, uint32_t* dst, int n, bool per_pixel, uint32_t surface_alpha) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i top = _mm_set1_epi32(int(kTop)), zero = _mm_setzero_si128();
    const __m128i c128 = _mm_set1_epi16(128), c255 = _mm_set1_epi16(255), surf = _mm_set1_epi32(int(surface_alpha));
    auto div255_16 = [&](__m128i x) {
        x = _mm_add_epi16(x, c128);
        return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
    };
    // Two pixels widened to 16-bit lanes, mixed with their weights (each repeated four times).
    auto mix = [&](__m128i s16, __m128i d16, __m128i a16) {
        const __m128i x = _mm_add_epi16(_mm_mullo_epi16(s16, a16), _mm_mullo_epi16(d16, _mm_sub_epi16(c255, a16)));
        return div255_16(x);
    };
    for (; i + 4 <= n; i += 4) {
        const __m128i sp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        const __m128i dp = _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i)), top);
        __m128i a = surf;  // one weight in the low half of each pixel's 32 bits
        if (per_pixel) {
            a = _mm_srli_epi32(sp, 24);
            if (surface_alpha != 255) a = div255_16(_mm_mullo_epi16(a, surf));
        }
        a = _mm_or_si128(a, _mm_slli_epi32(a, 16));
        const __m128i s = _mm_or_si128(sp, top);
        const __m128i lo = mix(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(dp, zero), _mm_unpacklo_epi32(a, a));
        const __m128i hi = mix(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(dp, zero), _mm_unpackhi_epi32(a, a));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; i < n; ++i) {
        const uint32_t sa = per_pixel ? (surface_alpha == 255 ? src[i] >> 24 : div255((src[i] >> 24) * surface_alpha))
                                      : surface_alpha;
        dst[i] = mix_opaque(src[i], dst[i], sa);
    }
}

// Source over a pixel with its own alpha: colours weighted by each side's share of the result.
inline uint32_t mix_over(uint32_t s, uint32_t d, uint32_t sa) {
    uint32_t ws = sa * 255, wd = (d >> 24) * (255 - sa), tot = ws + wd;
    if (tot == 0) return 0;
    uint32_t out = div255(tot) << 24;
    for (int sh = 0; sh <= 16; sh += 8)
        out |= ((chan(s, sh) * ws + chan(d, sh) * wd + tot / 2) / tot) << sh;
    return out;
}

}  // namespace

int to_pixel(double v) {
    if (std::isnan(v)) return 0;
    constexpr double lim = 1e8;
    return static_cast<int>(std::clamp(v, -lim, lim));
}

uint64_t Surface::nueva_serie() {
    static std::atomic<uint64_t> hechas{0};
    return hechas.fetch_add(1, std::memory_order_relaxed) + 1;
}

void SurfaceDeleter::operator()(SDL_Surface* s) const {
    if (owned) SDL_FreeSurface(s);
}

Surface Surface::make(int w, int h, bool alpha) {
    if (w < 0 || h < 0) {
        std::fprintf(stderr, "surface of negative size %dx%d asked for; made it empty\n", w, h);
        w = std::max(w, 0);
        h = std::max(h, 0);
    }
    Surface out;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, alpha ? kAlphaFormat : kOpaqueFormat);
    if (!s) {
        // Out of memory or a size SDL refuses: nothing sensible can be drawn after this.
        fallo_fatal("cannot make a " + std::to_string(w) + "x" + std::to_string(h) + " surface", SDL_GetError());
    }
    out.s_.reset(s);
    out.alpha_ = alpha;
    return out;
}

Surface Surface::for_overwrite(int w, int h, bool alpha) {
    if (w <= 0 || h <= 0) return make(w, h, alpha);
    // SDL would clear the pixels first; hand it memory it then owns and frees itself.
    size_t pitch = size_t(w) * 4;
    void* px = SDL_malloc(pitch * size_t(h));
    SDL_Surface* s = px ? SDL_CreateRGBSurfaceWithFormatFrom(px, w, h, 32, int(pitch), alpha ? kAlphaFormat : kOpaqueFormat)
                        : nullptr;
    if (!s) {
        SDL_free(px);
        return make(w, h, alpha);
    }
    s->flags &= ~uint32_t(SDL_PREALLOC);
    Surface out;
    out.s_.reset(s);
    out.alpha_ = alpha;
    return out;
}

// New pixels are zero: black, and get() reads the unused top byte of an opaque pixel as 255.
Surface Surface::opaque(int w, int h) { return make(w, h, false); }

Surface Surface::with_alpha(int w, int h) { return make(w, h, true); }

Surface Surface::adopt(SDL_Surface* s) {
    Surface out;
    if (!s) {
        std::fprintf(stderr, "no surface to adopt: %s\n", SDL_GetError());
        return out;
    }
    std::unique_ptr<SDL_Surface, Deleter> held(s);
    bool alpha = s->format->Amask != 0 || SDL_HasColorKey(s);
    uint32_t want = alpha ? kAlphaFormat : kOpaqueFormat;
    if (s->format->format != want) {
        SDL_Surface* c = SDL_ConvertSurfaceFormat(s, want, 0);
        if (!c) {
            std::fprintf(stderr, "cannot convert a surface to 32 bits: %s\n", SDL_GetError());
            return out;
        }
        held.reset(c);
    }
    SDL_SetSurfaceRLE(held.get(), 0);
    SDL_SetColorKey(held.get(), SDL_FALSE, 0);
    out.s_ = std::move(held);
    out.alpha_ = alpha;
    return out;
}

Surface Surface::borrow(SDL_Surface* s) {
    Surface out;
    if (!s) return out;
    if (s->format->format != kOpaqueFormat && s->format->format != kAlphaFormat) {
        std::fprintf(stderr, "cannot draw on a surface in pixel layout %s\n",
                     SDL_GetPixelFormatName(s->format->format));
        return out;
    }
    out.s_ = std::unique_ptr<SDL_Surface, Deleter>(s, Deleter{false});
    out.alpha_ = false;
    return out;
}

int Surface::w() const { return s_ ? s_->w : 0; }
int Surface::h() const { return s_ ? s_->h : 0; }

uint32_t* Surface::row(int y) {
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s_->pixels) + ptrdiff_t(y) * s_->pitch);
}
const uint32_t* Surface::row(int y) const {
    return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s_->pixels) + ptrdiff_t(y) * s_->pitch);
}

Color Surface::get(int x, int y) const {
    if (x < 0 || y < 0 || x >= w() || y >= h()) return Color(0, 0, 0, 0);
    uint32_t p = row(y)[x];
    return Color::from_argb(alpha_ ? p : (p | kTop));
}

void Surface::set(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= w() || y >= h()) return;
    row(y)[x] = alpha_ ? c.argb() : (c.argb() | kTop);
}

void Surface::fill(Color c) { fill(c, Rect{0, 0, w(), h()}); }

void Surface::fill(Color c, Rect r) {
    r = clip_to(r, w(), h());
    uint32_t p = alpha_ ? c.argb() : (c.argb() | kTop);
    for (int y = r.y; y < r.y + r.h; ++y) std::fill_n(row(y) + r.x, r.w, p);
}

void Surface::fill_min(Color c) {
    uint32_t m = alpha_ ? c.argb() : (c.argb() | kTop);
    for (int y = 0; y < h(); ++y) {
        uint32_t* p = row(y);
        for (int x = 0; x < w(); ++x) {
            uint32_t v = p[x], out = 0;
            for (int sh = 0; sh <= 24; sh += 8) out |= std::min(chan(v, sh), chan(m, sh)) << sh;
            p[x] = alpha_ ? out : (out | kTop);
        }
    }
}

void Surface::blit(const Surface& src, double x, double y) { blit(src, x, y, Rect{0, 0, src.w(), src.h()}); }

void Surface::blit(const Surface& src, double fx, double fy, Rect sr) {
    if (!*this || !src) return;
    if (src.sdl() == sdl()) {  // copying a surface onto itself: read from a snapshot
        Surface snap = src.copy();
        blit(snap, fx, fy, sr);
        return;
    }
    const Rect inside = clip_to(sr, src.w(), src.h());
    if (inside.w == 0) return;
    // The box's pixel (i, j) goes to (x + i, y + j): what the clip cut off the box's left or top
    // moves the rest right or down by as much (in 64 bits: a box may start far out).
    const long long lx = to_pixel(fx) + (0LL + inside.x - sr.x), ly = to_pixel(fy) + (0LL + inside.y - sr.y);
    if (lx >= w() || ly >= h()) return;
    sr = inside;
    const int dx = int(lx), dy = int(ly);
    Rect dr = clip_to(Rect{dx, dy, sr.w, sr.h}, w(), h());
    if (dr.w == 0) return;
    const int sx0 = sr.x + (dr.x - dx), sy0 = sr.y + (dr.y - dy);
    const uint32_t sa_surf = src.alpha();
    const bool per_pixel = src.has_alpha();
    for (int j = 0; j < dr.h; ++j) {
        const uint32_t* s = src.row(sy0 + j) + sx0;
        uint32_t* d = row(dr.y + j) + dr.x;
        if (!per_pixel && sa_surf == 255) {
            for (int i = 0; i < dr.w; ++i) d[i] = s[i] | kTop;
        } else if (!alpha_) {
            over_opaque_row(s, d, dr.w, per_pixel, sa_surf);
        } else {
            for (int i = 0; i < dr.w; ++i) {
                const uint32_t pa = per_pixel ? (s[i] >> 24) : 255;
                const uint32_t sa = sa_surf == 255 ? pa : div255(pa * sa_surf);
                if (sa == 0) continue;
                d[i] = sa == 255 ? s[i] | kTop : mix_over(s[i], d[i], sa);
            }
        }
    }
}

Surface Surface::copy() const {
    Surface out = sub(Rect{0, 0, w(), h()});
    out.surface_alpha_ = surface_alpha_;
    return out;
}

Surface Surface::sub(Rect r) const {
    if (!*this) return Surface();
    r = clip_to(r, w(), h());
    Surface out = make(r.w, r.h, alpha_);
    if (!out) return out;
    for (int y = 0; y < r.h; ++y) std::memcpy(out.row(y), row(r.y + y) + r.x, size_t(r.w) * 4);
    return out;
}

Surface Surface::band(int y, int h) {
    if (!*this) return Surface();
    const Rect r = clip_to(Rect{0, y, w(), h}, w(), this->h());
    Surface out;
    void* pixels = static_cast<uint8_t*>(s_->pixels) + size_t(r.y) * size_t(s_->pitch);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(pixels, r.w, r.h, 32, s_->pitch, s_->format->format);
    if (!s) {
        std::fprintf(stderr, "cannot make a view of %d rows: %s\n", r.h, SDL_GetError());
        return out;
    }
    out.s_.reset(s);  // the view's own header is freed with it; the pixels stay this surface's
    out.alpha_ = alpha_;
    return out;
}

namespace {
Surface same_kind(const Surface& src, int w, int h) {
    return src.has_alpha() ? Surface::with_alpha(w, h) : Surface::opaque(w, h);
}
}  // namespace

Surface flip_h(const Surface& src) {
    if (!src) return Surface();
    Surface out = same_kind(src, src.w(), src.h());
    if (!out) return out;
    int w = src.w();
    for (int y = 0; y < src.h(); ++y) {
        const uint32_t* s = src.row(y);
        uint32_t* d = out.row(y);
        for (int x = 0; x < w; ++x) d[x] = s[w - 1 - x];
    }
    return out;
}

Surface rotate(const Surface& src, double degrees) {
    if (!src) return Surface();
    if (!std::isfinite(degrees)) {
        std::fprintf(stderr, "rotation by %f degrees: left the image unturned\n", degrees);
        Surface c = src.copy();
        c.set_alpha(255);
        return c;
    }
    double d = std::fmod(degrees, 360.0);
    if (d < 0) d += 360.0;
    const int w = src.w(), h = src.h();
    // Quarter turns are exact index shuffles.
    const double cuartos = std::round(d / 90.0);
    if (std::fabs(d - 90.0 * cuartos) <= 1e-9) {
        const int q = int(cuartos) % 4;
        bool swap = q % 2 == 1;
        Surface out = same_kind(src, swap ? h : w, swap ? w : h);
        if (!out) return out;
        for (int y = 0; y < h; ++y) {
            const uint32_t* s = src.row(y);
            for (int x = 0; x < w; ++x) {
                int nx = x, ny = y;
                if (q == 1) { nx = y; ny = w - 1 - x; }          // counter-clockwise
                else if (q == 2) { nx = w - 1 - x; ny = h - 1 - y; }
                else if (q == 3) { nx = h - 1 - y; ny = x; }     // clockwise
                out.row(ny)[nx] = s[x];
            }
        }
        return out;
    }
    const double th = d * std::numbers::pi / 180.0, c = std::cos(th), s = std::sin(th);
    const int nw = int(std::ceil(w * std::fabs(c) + h * std::fabs(s) - 1e-6));
    const int nh = int(std::ceil(w * std::fabs(s) + h * std::fabs(c) - 1e-6));
    Surface out = same_kind(src, nw, nh);
    if (!out) return out;
    for (int y = 0; y < nh; ++y) {
        uint32_t* o = out.row(y);
        double v = y + 0.5 - nh / 2.0;
        for (int x = 0; x < nw; ++x) {
            double u = x + 0.5 - nw / 2.0;
            // Screen y points down, so a counter-clockwise turn maps a source offset (p, q)
            // to (p c + q s, -p s + q c); this is its inverse.
            int sx = int(std::floor(u * c - v * s + w / 2.0));
            int sy = int(std::floor(u * s + v * c + h / 2.0));
            if (sx >= 0 && sy >= 0 && sx < w && sy < h) o[x] = src.row(sy)[sx];
        }
    }
    return out;
}
