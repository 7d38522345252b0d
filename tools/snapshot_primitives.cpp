// Scene "primitives": every raster primitive at several widths, radii and alpha levels, drawn
// on an opaque panel (top) and on an alpha panel composited over a checkerboard (bottom).
#include <cmath>
#include <numbers>
#include "platform/draw.h"
#include "registro.h"

namespace {

constexpr double kPi = std::numbers::pi;

void panel(Surface& s, int alpha) {
    const Color red(230, 60, 60, alpha), green(60, 200, 90, alpha), blue(70, 120, 240, alpha);
    const Color yellow(250, 210, 40, alpha), white(240, 240, 240, alpha), cyan(0, 200, 255, alpha);
    // Row 1: rectangles, filled and outlined, plain and rounded.
    for (int i = 0; i < 5; ++i) {
        double x = 10 + i * 90;
        draw_rect(s, red, RectF{x, 10, 80, 50}, 0, i * 6);
        draw_rect(s, yellow, RectF{x, 70, 80, 50}, i + 1, i * 6);
    }
    // Row 1, right: circles filled and as rings, radii 1 to 20.
    int rads[] = {1, 2, 4, 8, 14, 20};
    double cx = 470;
    for (int r : rads) {
        draw_circle(s, green, PointF{cx + r, 35}, r, 0);
        draw_circle(s, white, PointF{cx + r, 95}, r, r > 4 ? 2 : 1);
        cx += 2 * r + 8;
    }
    // Row 2: ellipses filled and outlined at widths 1, 3, 6.
    for (int i = 0; i < 4; ++i) {
        double x = 10 + i * 100;
        draw_ellipse(s, blue, RectF{x, 140, 90, 50}, 0);
        draw_ellipse(s, cyan, RectF{x + 10, 200, 70, 60}, i == 0 ? 1 : 2 * i);
    }
    // Row 2, right: arcs; a quarter, a half, three quarters and one crossing zero.
    double arcs[][2] = {{0, kPi / 2}, {kPi / 2, 3 * kPi / 2}, {kPi, 2 * kPi + kPi / 2}, {-kPi / 4, kPi / 4}};
    for (int i = 0; i < 4; ++i) {
        double x = 420 + i * 70;
        draw_arc(s, yellow, RectF{x, 140, 60, 60}, arcs[i][0], arcs[i][1], 2);
        draw_arc(s, white, RectF{x, 205, 60, 50}, arcs[i][0], arcs[i][1], 6);
    }
    // Row 3: polygons filled and outlined, lines of widths 1, 2, 3, 8, 16.
    std::vector<PointF> tri{{20, 370}, {90, 370}, {55, 290}};
    std::vector<PointF> trap{{120, 290}, {180, 290}, {200, 370}, {100, 370}};
    std::vector<PointF> star;
    for (int k = 0; k < 10; ++k) {
        double r = k % 2 ? 18 : 40, t = k * kPi / 5 - kPi / 2;
        star.push_back(PointF{260 + r * std::cos(t), 330 + r * std::sin(t)});
    }
    draw_polygon(s, green, tri, 0);
    draw_polygon(s, white, tri, 1);
    draw_polygon(s, blue, trap, 0);
    draw_polygon(s, red, trap, 3);
    draw_polygon(s, yellow, star, 0);
    int widths[] = {1, 2, 3, 8, 16};
    for (int i = 0; i < 5; ++i) {
        double x = 320 + i * 40;
        draw_line(s, white, PointF{x, 290}, PointF{x + 25, 370}, widths[i]);
        draw_line(s, cyan, PointF{540, 290.0 + i * 18}, PointF{700, 290.0 + i * 18}, widths[i]);
    }
    // A glow line: a wide faint halo and its core on top.
    draw_line(s, cyan.with_alpha(alpha * 15 / 255 + 1), PointF{20, 390}, PointF{240, 390}, 16);
    draw_line(s, cyan, PointF{20, 390}, PointF{240, 390}, 2);
    draw_lines(s, red, false, {{260, 385}, {300, 400}, {340, 380}, {380, 400}}, 3);
    draw_lines(s, green, true, {{400, 380}, {460, 380}, {430, 405}}, 1);
}

Surface checkerboard(int w, int h) {
    Surface s = Surface::opaque(w, h);
    for (int y = 0; y < h; y += 10)
        for (int x = 0; x < w; x += 10)
            s.fill((x / 10 + y / 10) % 2 ? Color(90, 90, 90) : Color(160, 160, 160), Rect{x, y, 10, 10});
    return s;
}

// Nearest-neighbour blow-up of a region, so single pixels can be checked by eye.
Surface zoom(const Surface& src, Rect r, int k) {
    Surface out = Surface::opaque(r.w * k, r.h * k);
    for (int y = 0; y < r.h * k; ++y)
        for (int x = 0; x < r.w * k; ++x) out.set(x, y, src.get(r.x + x / k, r.y + y / k));
    return out;
}

Surface escena(const SnapshotArgs&) {
    const int w = 720, h = 420;
    Surface out = Surface::opaque(w, 2 * h + 240);
    Surface top = Surface::opaque(w, h);
    top.fill(Color(20, 20, 30));
    panel(top, 255);
    out.blit(top, 0, 0);
    // Close-ups: small circles and rings, a rounded corner, thin line ends, the glow line's end.
    out.blit(zoom(top, Rect{466, 12, 60, 40}, 3), 0, 2 * h);
    out.blit(zoom(top, Rect{466, 72, 60, 40}, 3), 0, 2 * h + 120);
    out.blit(zoom(top, Rect{368, 66, 30, 20}, 6), 190, 2 * h);
    out.blit(zoom(top, Rect{316, 286, 40, 12}, 6), 380, 2 * h);
    out.blit(zoom(top, Rect{0, 376, 40, 30}, 4), 380, 2 * h + 80);
    // Alpha panel: the left half opaque colours, the right half at alpha 128, over a checkerboard.
    Surface al = Surface::with_alpha(w, h);
    panel(al, 255);
    Surface faint = Surface::with_alpha(w, h);
    panel(faint, 128);
    Surface right = faint.sub(Rect{w / 2, 0, w - w / 2, h});
    al.fill(Color(0, 0, 0, 0), Rect{w / 2, 0, w - w / 2, h});
    al.blit(right, w / 2, 0);
    Surface back = checkerboard(w, h);
    back.blit(al, 0, 0);
    // A turned, flipped and scaled copy of a corner of the alpha panel, bottom right.
    Surface bit = al.sub(Rect{0, 0, 200, 130});
    back.blit(rotate(bit, 30), 480, 300);
    back.blit(flip_h(smooth_scale(bit, 100, 65)), 600, 10);
    out.blit(back, 0, h);
    return out;
}

RegistrarEscena r("primitives", escena);

}  // namespace
