#pragma once
// Raster primitives. They write their colour into the target unchanged (no blending):
// an alpha target stores the colour's alpha, an opaque target drops it. They clip to the
// target and touch no pixel outside their own bounding box. Real positions and sizes are
// cut toward zero, one rule for every primitive.
#include <vector>
#include "platform/surface.h"

// Real positions and sizes; whole-pixel values convert without a cast: PointF(x, y).
struct PointF {
    double x = 0, y = 0;
    constexpr PointF() = default;
    constexpr PointF(double x_, double y_) : x(x_), y(y_) {}
};
struct RectF {
    double x = 0, y = 0, w = 0, h = 0;
    constexpr RectF() = default;
    constexpr RectF(double x_, double y_, double w_, double h_) : x(x_), y(y_), w(w_), h(h_) {}
};

// width 0: filled; width >= 1: an outline band lying inside the rectangle. radius > 0 rounds
// the corners.
void draw_rect(Surface& s, Color c, RectF r, int width = 0, int radius = 0);
// width 0: filled disc; radius below 1 draws nothing.
void draw_circle(Surface& s, Color c, PointF centre, double radius, int width = 0);
// The ellipse inscribed in r; width 0 filled, else an outline band inside r.
void draw_ellipse(Surface& s, Color c, RectF r, int width = 0);
// Angles in radians counter-clockwise from +x as seen on screen (pi/2 points up); the arc
// runs counter-clockwise from start to stop on the ellipse inscribed in r. Width below 1 draws nothing.
void draw_arc(Surface& s, Color c, RectF r, double start, double stop, int width = 1);
// width 0 filled, else the closed outline with that line width.
void draw_polygon(Surface& s, Color c, const std::vector<PointF>& pts, int width = 0);
// A band `width` pixels across centred on the segment, both end points included; for an
// even width the extra row or column lies on the +x/+y side. Width below 1 draws nothing.
void draw_line(Surface& s, Color c, PointF a, PointF b, int width = 1);
void draw_lines(Surface& s, Color c, bool closed, const std::vector<PointF>& pts, int width = 1);
