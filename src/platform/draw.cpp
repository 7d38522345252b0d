// Raster primitives. Shapes are filled row by row: a pixel belongs to a shape when its centre
// lies inside it. Lines and polygon corners take whole-pixel positions as pixel centres.
#include "platform/draw.h"
#include <algorithm>
#include <cmath>
#include <numbers>
#include "platform/numeric.h"

namespace {

constexpr double kEps = 1e-9;

struct Span {
    int l = 0, r = -1;
    bool ok() const { return l <= r; }
};

// Writes one colour unchanged, clipped to the target and to the primitive's bounding box.
class Writer {
public:
    Writer(Surface& s, Color c, int x0, int y0, int x1, int y1)  // box inclusive
        : s_(s), p_(s.has_alpha() ? c.argb() : (c.argb() | 0xFF000000u)) {
        x0_ = std::max(x0, 0);
        y0_ = std::max(y0, 0);
        x1_ = std::min(x1, s.w() - 1);
        y1_ = std::min(y1, s.h() - 1);
    }
    bool empty() const { return !s_ || x0_ > x1_ || y0_ > y1_; }
    int left() const { return x0_; }
    int right() const { return x1_; }
    int top() const { return y0_; }
    int bottom() const { return y1_; }
    void span(int y, int l, int r) {
        if (y < y0_ || y > y1_) return;
        l = std::max(l, x0_);
        r = std::min(r, x1_);
        if (l <= r) std::fill(s_.row(y) + l, s_.row(y) + r + 1, p_);
    }
    void dot(int x, int y) { span(y, x, x); }

private:
    Surface& s_;
    uint32_t p_;
    int x0_, y0_, x1_, y1_;
};

struct IRect {
    int x, y, w, h;
};
IRect cut(RectF r) { return IRect{to_pixel(r.x), to_pixel(r.y), to_pixel(r.w), to_pixel(r.h)}; }

// Pixels whose centres lie in [a, b] along a row (a, b in edge coordinates).
Span centres_between(double a, double b) {
    return Span{int(std::ceil(a - 0.5 - kEps)), int(std::floor(b - 0.5 + kEps))};
}

// Row j of a rectangle (edge coordinates x0..x1, y0..y1) with quarter-circle corners of radius r.
Span rounded_row(double x0, double y0, double x1, double y1, double r, int j) {
    double yc = j + 0.5;
    if (yc < y0 || yc > y1 || x1 <= x0) return Span{};
    double dy = 0;
    if (yc < y0 + r) dy = y0 + r - yc;
    else if (yc > y1 - r) dy = yc - (y1 - r);
    double inset = dy > 0 ? r - std::sqrt(std::max(r * r - dy * dy, 0.0)) : 0.0;
    return centres_between(x0 + inset, x1 - inset);
}

// Row j of the ellipse with centre (cx, cy) and half axes a, b (edge coordinates).
Span ellipse_row(double cx, double cy, double a, double b, int j) {
    if (a <= 0 || b <= 0) return Span{};
    double t = (j + 0.5 - cy) / b;
    if (std::fabs(t) > 1.0) return Span{};
    double dx = a * std::sqrt(1.0 - t * t);
    return centres_between(cx - dx, cx + dx);
}

// Fills every row of the outer shape minus the inner one.
template <class Outer, class Inner>
void fill_ring(Writer& w, Outer outer, Inner inner) {
    for (int j = w.top(); j <= w.bottom(); ++j) {
        Span o = outer(j);
        if (!o.ok()) continue;
        Span i = inner(j);
        if (!i.ok()) {
            w.span(j, o.l, o.r);
            continue;
        }
        w.span(j, o.l, std::min(i.l - 1, o.r));
        w.span(j, std::max(i.r + 1, o.l), o.r);
    }
}
auto no_inner = [](int) { return Span{}; };

struct IPoint {
    int x, y;
};
IPoint cut(PointF p) { return IPoint{to_pixel(p.x), to_pixel(p.y)}; }

// One-pixel line through the pixel centres, both ends included: one pixel per step along the
// longer axis, the other coordinate rounded half up, so both directions give the same pixels.
// Only the steps inside the writer's box are walked.
void thin_line(Writer& w, IPoint a, IPoint b) {
    bool steep = std::abs(b.y - a.y) > std::abs(b.x - a.x);
    if (steep) {
        std::swap(a.x, a.y);
        std::swap(b.x, b.y);
    }
    if (a.x > b.x) std::swap(a, b);
    int64_t dx = int64_t(b.x) - a.x, dy = int64_t(b.y) - a.y;
    int lo = a.x, hi = b.x;
    if (!steep) {
        lo = std::max(lo, w.left());
        hi = std::min(hi, w.right());
    } else {
        lo = std::max(lo, w.top());
        hi = std::min(hi, w.bottom());
    }
    for (int x = lo; x <= hi; ++x) {
        int y = dx == 0 ? a.y : int(floordiv(2 * (int64_t(a.y) * dx + (x - int64_t(a.x)) * dy) + dx, 2 * dx));
        if (steep) w.dot(y, x);
        else w.dot(x, y);
    }
}

// x interval where lo <= k * x + c <= hi.
bool solve(double k, double c, double lo, double hi, double& xl, double& xr) {
    if (std::fabs(k) < kEps) {
        if (c < lo - kEps || c > hi + kEps) return false;
        return true;
    }
    double p = (lo - c) / k, q = (hi - c) / k;
    xl = std::max(xl, std::min(p, q));
    xr = std::min(xr, std::max(p, q));
    return xl <= xr;
}

// A slanted band: the segment's rectangle, `width` across, half a pixel past each end.
void thick_line(Writer& w, IPoint a, IPoint b, int width) {
    double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
    double ux = dx / len, uy = dy / len, nx = -uy, ny = ux;
    if (nx + ny < 0 || (nx + ny == 0 && ny < 0)) { nx = -nx; ny = -ny; }
    double shift = width % 2 == 0 ? 0.5 : 0.0;  // even widths lean toward +x/+y
    double ax = a.x + shift * nx, ay = a.y + shift * ny, half = width / 2.0;
    int top = w.top(), bottom = w.bottom();
    if (std::fabs(uy) > 0.1 && ux != 0) {
        // A row's span lies within half / |uy| of the centre line's x there: only the rows where
        // that can meet the box's columns are worked out (one row more each way for rounding).
        const double reach = half / std::fabs(uy) + 1.0, slope = ux / uy;
        double ya = ay + (w.left() - reach - ax) / slope, yb = ay + (w.right() + reach - ax) / slope;
        if (ya > yb) std::swap(ya, yb);
        // Both crossings are held within +-1e9, far past any target, before they become rows, so
        // that no line, however far off, puts them beyond int; through fmax/fmin a NaN goes to
        // the side that skips nothing.
        top = std::max(top, int(std::floor(std::fmin(std::fmax(ya, -1e9), 1e9))) - 1);
        bottom = std::min(bottom, int(std::ceil(std::fmax(std::fmin(yb, 1e9), -1e9))) + 1);
    }
    for (int j = top; j <= bottom; ++j) {
        double xl = -1e18, xr = 1e18;
        double ry = j - ay;
        if (!solve(ux, -ax * ux + ry * uy, -0.5, len + 0.5, xl, xr)) continue;
        if (!solve(nx, -ax * nx + ry * ny, -half, half, xl, xr)) continue;
        w.span(j, int(std::ceil(xl - kEps)), int(std::floor(xr + kEps)));
    }
}

void line_px(Surface& s, Color c, IPoint a, IPoint b, int width) {
    if (width < 1) return;
    int lo = (width - 1) / 2, hi = width / 2;
    int x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x), y0 = std::min(a.y, b.y), y1 = std::max(a.y, b.y);
    if (a.y == b.y) {  // horizontal band, as long as the segment
        Writer w(s, c, x0, y0 - lo, x1, y0 + hi);
        for (int j = w.top(); j <= w.bottom(); ++j) w.span(j, x0, x1);
        return;
    }
    if (a.x == b.x) {
        Writer w(s, c, x0 - lo, y0, x0 + hi, y1);
        for (int j = w.top(); j <= w.bottom(); ++j) w.span(j, x0 - lo, x0 + hi);
        return;
    }
    Writer w(s, c, x0 - lo, y0 - lo, x1 + hi, y1 + hi);
    if (w.empty()) return;
    if (width == 1) thin_line(w, a, b);
    else thick_line(w, a, b, width);
}

// Angle of a pixel centre on the ellipse's own parameter, counter-clockwise on screen, in [0, 2 pi).
double screen_angle(double px, double py, double cx, double cy, double a, double b) {
    double t = std::atan2(-(py - cy) / b, (px - cx) / a);
    return t < 0 ? t + 2 * std::numbers::pi : t;
}

}  // namespace

void draw_rect(Surface& s, Color c, RectF rf, int width, int radius) {
    IRect r = cut(rf);
    if (!s || r.w <= 0 || r.h <= 0 || width < 0) return;
    Writer w(s, c, r.x, r.y, r.x + r.w - 1, r.y + r.h - 1);
    if (w.empty()) return;
    double rad = std::clamp(double(radius), 0.0, std::min(r.w, r.h) / 2.0);
    double x0 = r.x, y0 = r.y, x1 = double(r.x) + r.w, y1 = double(r.y) + r.h;
    auto outer = [&](int j) { return rounded_row(x0, y0, x1, y1, rad, j); };
    if (width == 0 || 2 * width >= std::min(r.w, r.h)) {
        fill_ring(w, outer, no_inner);
        return;
    }
    double ir = std::max(rad - width, 0.0);
    fill_ring(w, outer, [&](int j) { return rounded_row(x0 + width, y0 + width, x1 - width, y1 - width, ir, j); });
}

void draw_circle(Surface& s, Color c, PointF centre, double radius, int width) {
    IPoint p = cut(centre);
    int r = to_pixel(radius);
    if (!s || r < 1 || width < 0) return;
    // A disc of radius r spans 2r + 1 pixels: the pixels within r + 1/2 of the centre pixel.
    double cx = p.x + 0.5, cy = p.y + 0.5, ro = r + 0.5;
    Writer w(s, c, p.x - r, p.y - r, p.x + r, p.y + r);
    if (w.empty()) return;
    auto outer = [&](int j) { return ellipse_row(cx, cy, ro, ro, j); };
    if (width == 0 || width >= r) {
        fill_ring(w, outer, no_inner);
        return;
    }
    double ri = ro - width;
    fill_ring(w, outer, [&](int j) { return ellipse_row(cx, cy, ri, ri, j); });
}

void draw_ellipse(Surface& s, Color c, RectF rf, int width) {
    IRect r = cut(rf);
    if (!s || r.w <= 0 || r.h <= 0 || width < 0) return;
    Writer w(s, c, r.x, r.y, r.x + r.w - 1, r.y + r.h - 1);
    if (w.empty()) return;
    double a = r.w / 2.0, b = r.h / 2.0, cx = r.x + a, cy = r.y + b;
    auto outer = [&](int j) { return ellipse_row(cx, cy, a, b, j); };
    if (width == 0 || width >= a || width >= b) {
        fill_ring(w, outer, no_inner);
        return;
    }
    fill_ring(w, outer, [&](int j) { return ellipse_row(cx, cy, a - width, b - width, j); });
}

void draw_arc(Surface& s, Color c, RectF rf, double start, double stop, int width) {
    IRect r = cut(rf);
    if (!s || r.w <= 0 || r.h <= 0 || width < 1 || !std::isfinite(start) || !std::isfinite(stop)) return;
    Writer w(s, c, r.x, r.y, r.x + r.w - 1, r.y + r.h - 1);
    if (w.empty()) return;
    const double two_pi = 2 * std::numbers::pi;
    double sweep = stop - start;
    if (sweep < 0) sweep = std::fmod(sweep, two_pi) + two_pi;
    bool full = sweep >= two_pi;
    double from = std::fmod(start, two_pi);
    if (from < 0) from += two_pi;
    double a = r.w / 2.0, b = r.h / 2.0, cx = r.x + a, cy = r.y + b;
    for (int j = w.top(); j <= w.bottom(); ++j) {
        Span o = ellipse_row(cx, cy, a, b, j);
        if (!o.ok()) continue;
        Span in = ellipse_row(cx, cy, a - width, b - width, j);
        for (int i = o.l; i <= o.r; ++i) {
            if (in.ok() && i >= in.l && i <= in.r) continue;
            if (!full) {
                double t = screen_angle(i + 0.5, j + 0.5, cx, cy, a, b) - from;
                if (t < 0) t += two_pi;
                if (t > sweep + kEps) continue;
            }
            w.dot(i, j);
        }
    }
}

void draw_line(Surface& s, Color c, PointF a, PointF b, int width) {
    if (!s) return;
    line_px(s, c, cut(a), cut(b), width);
}

void draw_lines(Surface& s, Color c, bool closed, const std::vector<PointF>& pts, int width) {
    if (!s || pts.size() < 2) return;
    for (size_t i = 0; i + 1 < pts.size(); ++i) line_px(s, c, cut(pts[i]), cut(pts[i + 1]), width);
    if (closed && pts.size() > 2) line_px(s, c, cut(pts.back()), cut(pts.front()), width);
}

void draw_polygon(Surface& s, Color c, const std::vector<PointF>& pts, int width) {
    if (!s || pts.empty() || width < 0) return;
    if (width > 0) {
        draw_lines(s, c, true, pts, width);
        return;
    }
    std::vector<IPoint> v;
    for (const auto& p : pts) v.push_back(cut(p));
    int x0 = v[0].x, x1 = v[0].x, y0 = v[0].y, y1 = v[0].y;
    for (const auto& p : v) {
        x0 = std::min(x0, p.x); x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y); y1 = std::max(y1, p.y);
    }
    Writer w(s, c, x0, y0, x1, y1);
    if (w.empty()) return;
    // Interior by the even-odd rule on rows through pixel centres; each edge counts on the
    // rows from its upper end to just above its lower end.
    std::vector<double> xs;
    for (int j = w.top(); j <= w.bottom(); ++j) {
        xs.clear();
        for (size_t k = 0; k < v.size(); ++k) {
            IPoint p = v[k], q = v[(k + 1) % v.size()];
            if (p.y == q.y) continue;
            if (p.y > q.y) std::swap(p, q);
            if (j < p.y || j >= q.y) continue;
            xs.push_back(p.x + double(j - p.y) * (q.x - p.x) / double(q.y - p.y));
        }
        std::sort(xs.begin(), xs.end());
        for (size_t k = 0; k + 1 < xs.size(); k += 2)
            w.span(j, int(std::ceil(xs[k] - kEps)), int(std::floor(xs[k + 1] + kEps)));
    }
    // The boundary itself belongs to the polygon, so flat and thin ones still show.
    for (size_t k = 0; k < v.size(); ++k) thin_line(w, v[k], v[(k + 1) % v.size()]);
}
