// The rabbit's figure: a white lop-eared rabbit with dark patches, seen from the side, facing
// right; no rim. Its eye turns red while it hunts.
#include "actors/conejo.h"
#include "modelo/config.h"
#include "platform/draw.h"

namespace {
constexpr int kLado = 60;
constexpr Color kPelaje(235, 235, 235);
constexpr Color kMancha(80, 80, 80);
constexpr Color kNariz(150, 120, 120);
}  // namespace

void Conejo::draw(Surface& surf, double ox, double oy) const {
    const int px = to_pixel(x - ox), py = to_pixel(y - oy - bounce);
    Surface temp = Surface::with_alpha(kLado, kLado);
    const int cx = 30, cy = 30, oreja_swing = 2;
    // k scaled and cut toward zero, each use on its own.
    const auto e = [this](double k) { return static_cast<int>(k * escala); };
    const Color ojo = modo == "berserker" ? ROJO : NEGRO;

    draw_ellipse(temp, kMancha, RectF(cx + e(4), cy - e(10) + oreja_swing, e(10), e(28)));
    draw_ellipse(temp, kMancha, RectF(cx - e(6), cy - e(12) - oreja_swing, e(10), e(26)));
    draw_circle(temp, kPelaje, PointF(cx + e(10), cy - e(6)), e(12));
    draw_ellipse(temp, kMancha, RectF(cx + e(4), cy - e(12), e(12), e(14)));
    draw_circle(temp, ojo, PointF(cx + e(12), cy - e(8)), e(3));
    draw_circle(temp, kNariz, PointF(cx + e(16), cy - e(2)), e(2));
    draw_ellipse(temp, kPelaje, RectF(cx - e(20), cy - e(2), e(40), e(24)));
    draw_ellipse(temp, kMancha, RectF(cx - e(10), cy - e(4), e(18), e(12)));
    draw_ellipse(temp, kPelaje, RectF(cx - e(12), cy + e(10), e(10), e(8)));
    draw_ellipse(temp, kPelaje, RectF(cx + e(2), cy + e(10), e(10), e(8)));

    if (direccion == "izq") temp = flip_h(temp);
    surf.blit(temp, px - 30, py - 30);
}
