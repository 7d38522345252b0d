#pragma once
// Pixel surfaces. Every surface is 32 bits per pixel laid out 0xAARRGGBB: an opaque
// surface ignores the top byte (reads it as 255, whatever it holds), a surface with per-pixel
// alpha uses it.
#include <cstdint>
#include <memory>
#include "platform/color.h"

struct SDL_Surface;

// A real pixel position or size as a whole pixel: cut toward zero, the one rule for every
// copy and primitive. NaN gives 0; values beyond a hundred million are held there.
int to_pixel(double v);

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
    constexpr bool operator==(const Rect&) const = default;
};
// Whether the two boxes share a pixel.
constexpr bool se_solapan(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}
// The part of r inside the rectangle (0, 0, w, h); all zero when there is none.
constexpr Rect clip_to(Rect r, int w, int h) {
    const int x0 = r.x > 0 ? r.x : 0, y0 = r.y > 0 ? r.y : 0;
    const int x1 = r.x + r.w < w ? r.x + r.w : w, y1 = r.y + r.h < h ? r.y + r.h : h;
    if (x1 <= x0 || y1 <= y0) return Rect{};
    return Rect{x0, y0, x1 - x0, y1 - y0};
}

// Frees an owned SDL surface; a borrowed one (owned false) is left alone.
struct SurfaceDeleter {
    bool owned = true;
    void operator()(SDL_Surface* s) const;
};

class Surface {
public:
    Surface() = default;
    // Opaque surface, black.
    static Surface opaque(int w, int h);
    // Surface with per-pixel alpha, fully transparent.
    static Surface with_alpha(int w, int h);
    // Pixels left undefined, for a result whose every pixel is written next (faster for big ones).
    static Surface for_overwrite(int w, int h, bool alpha);
    // Takes ownership of an SDL surface; converts it to one of our two layouts.
    static Surface adopt(SDL_Surface* s);
    // Wraps a surface owned by someone else (the window); not freed by us. It is treated
    // as opaque; a layout other than the two 32-bit ones gives an empty surface and a message.
    static Surface borrow(SDL_Surface* s);

    explicit operator bool() const { return s_ != nullptr; }
    int w() const;
    int h() const;
    bool has_alpha() const { return alpha_; }
    SDL_Surface* sdl() const { return s_.get(); }
    // Tells this surface from every other one made in the run, wherever it lies in memory: SDL
    // may make the next surface at the address of one it has just freed. Never 0.
    uint64_t serie() const { return serie_; }

    uint32_t* row(int y);
    const uint32_t* row(int y) const;
    // Out-of-range reads give transparent black; out-of-range writes do nothing.
    Color get(int x, int y) const;
    void set(int x, int y, Color c);

    // Writes the colour unchanged (alpha stored on an alpha surface, dropped on an opaque one).
    void fill(Color c);
    void fill(Color c, Rect r);
    // Each channel, alpha included, becomes the minimum of itself and the colour's.
    void fill_min(Color c);

    // Per-surface alpha: multiplies the per-pixel alpha when this surface is copied.
    void set_alpha(uint8_t a) { surface_alpha_ = a; }
    uint8_t alpha() const { return surface_alpha_; }

    // Copies src with its top-left corner at (x, y) (real positions are cut toward zero),
    // blending by src's per-pixel alpha times its surface alpha; clipped to this surface.
    // Onto an alpha target the result alpha is the usual "over" composite. With a source box,
    // the box's top-left corner goes to (x, y); only its part inside src is copied.
    void blit(const Surface& src, double x, double y);
    void blit(const Surface& src, double x, double y, Rect src_rect);

    Surface copy() const;
    // A new surface of the same kind holding the given rectangle (clipped).
    Surface sub(Rect r) const;
    // Rows [y, y + h) of this surface's own pixels (clipped), not copied: what is drawn on it is
    // drawn here, clipped to those rows. Valid while this surface's pixels are.
    Surface band(int y, int h);

private:
    using Deleter = SurfaceDeleter;
    static Surface make(int w, int h, bool alpha);
    static uint64_t nueva_serie();
    std::unique_ptr<SDL_Surface, Deleter> s_;
    uint64_t serie_ = nueva_serie();
    bool alpha_ = false;
    uint8_t surface_alpha_ = 255;
};

// New surfaces of the same kind as the source.
Surface flip_h(const Surface& src);
// Positive degrees turn counter-clockwise on screen; the result is the turned image's
// bounding box, new corners transparent (black on an opaque surface), nearest sampling.
Surface rotate(const Surface& src, double degrees);
// Bilinear scale; a same-size scale is a plain copy.
Surface smooth_scale(const Surface& src, int w, int h);
// Same, into an existing surface whose size is the target size.
void smooth_scale_into(const Surface& src, Surface& dst);
// Scales src to r.w x r.h straight into dst with its top-left corner at (r.x, r.y), clipped to
// dst; the pixels are replaced, not blended (an opaque dst keeps them opaque).
void smooth_scale_onto(const Surface& src, Surface& dst, Rect r);
// Same, but only the pixels of the scaled picture that src's rectangle `parte` reaches (the
// filter's reach included); the rest of dst is left as it is. Those pixels come out exactly as
// the whole scale would lay them. Gives the part of dst laid (empty when none).
Rect smooth_scale_part_onto(const Surface& src, Surface& dst, Rect r, Rect parte);
