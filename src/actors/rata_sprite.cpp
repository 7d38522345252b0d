// The rat's figure: body, head, ears, eyes, legs in three poses, a wagging tail, a black rim.
#include <array>
#include "actors/contorno.h"
#include "actors/rata.h"
#include "modelo/config.h"
#include "platform/draw.h"

namespace {
// The silhouette is cut to this square, so ink needs a free pixel at the edges to get its full
// rim.
constexpr int kLado = 40;
constexpr Color kPatas(40, 40, 40);
constexpr Color kOjoAlerta(255, 0, 0);
constexpr Color kOjoCalma(120, 0, 0);
constexpr Color kPunto(0, 0, 0);

struct Pata {
    int x0, y0, x1, y1;  // offsets from the figure's centre
};
using Pose = std::array<Pata, 4>;
// Both walking poses hang the legs from the same points and swing only the feet: the first leg
// ends at (-1, 8) here and at (-5, 8) in kAndar2.
constexpr Pose kAndar1{{{-3, 4, -1, 8}, {3, 4, 1, 8}, {-5, 6, -7, 10}, {5, 6, 7, 10}}};
constexpr Pose kAndar2{{{-3, 4, -5, 8}, {3, 4, 5, 8}, {-5, 6, -3, 10}, {5, 6, 3, 10}}};
constexpr Pose kQuieta{{{-3, 5, -3, 8}, {3, 5, 3, 8}, {-5, 7, -5, 10}, {5, 7, 5, 10}}};
}  // namespace

void Rata::draw(Surface& surf, double ox, double oy) const {
    const int px = to_pixel(x - ox), py = to_pixel(y - oy);
    const Color ojos = alerta ? kOjoAlerta : kOjoCalma;
    Surface temp = Surface::with_alpha(kLado, kLado);
    // Must match the 20 taken off px and py in the last call, or the figure is drawn away from the
    // rat's position.
    const double cx = 20, cy = 20;

    draw_ellipse(temp, GRIS, RectF{cx - 8, cy - 5, 16, 10});
    draw_ellipse(temp, GRIS, RectF{cx + 4, cy - 4, 10, 8});
    draw_circle(temp, GRIS, PointF{cx + 6, cy - 8}, 2);
    draw_circle(temp, GRIS, PointF{cx + 12, cy - 8}, 2);
    draw_circle(temp, ojos, PointF{cx + 7, cy - 3}, 2);
    draw_circle(temp, ojos, PointF{cx + 11, cy - 3}, 2);
    draw_circle(temp, kPunto, PointF{cx + 10, cy - 1}, 2);

    // With frame in 0..19, each walking pose lasts ten frames. The tail below uses the same
    // halves, and wags even on a still rat because update advances frame regardless.
    const Pose& pose = !se_mueve ? kQuieta : frame < 10 ? kAndar1 : kAndar2;
    for (const Pata& p : pose)
        draw_line(temp, kPatas, PointF{cx + p.x0, cy + p.y0}, PointF{cx + p.x1, cy + p.y1}, 2);
    const double cola_y = frame < 10 ? cy - 4 : cy + 4;
    draw_line(temp, MARRON, PointF{cx - 8, cy}, PointF{cx - 14, cola_y}, 2);

    colocar_con_contorno(surf, temp, px - 20, py - 20, direccion == "izq");
}
