// The collector's figure: a grey dustpan with a lid that opens like a mouth, a handle at its
// back, and either round eyes or, while whistling, pursed lips and glancing eyes; black rim.
#include <algorithm>
#include <cmath>
#include <numbers>
#include "actors/contorno.h"
#include "actors/nota_musical.h"
#include "actors/recogedor.h"
#include "platform/draw.h"
#include "platform/numeric.h"
#include "platform/random.h"

namespace {
constexpr int kW = 40, kH = 48;
constexpr int kCx = kW / 2, kCy = kH / 2;
constexpr int kCuerpoH = 10, kTapaH = 6, kTapaW = 26, kPaloW = 3, kPaloH = 14;
constexpr int kBocaY = kCy + 2;
constexpr int kYTop = kBocaY - kCuerpoH, kYBottom = kBocaY;
constexpr int kX1 = kCx - 13, kX2 = kCx + 13, kX3 = kCx - 10, kX4 = kCx + 10;

constexpr Color kCuerpo(180, 180, 200);
constexpr Color kTapa(210, 210, 230);
constexpr Color kPalo(120, 90, 60);
constexpr Color kPupila(10, 10, 10);
constexpr Color kBrilloOjo(220, 240, 255);
constexpr Color kBlanco(255, 255, 255);
constexpr Color kNegro(0, 0, 0);

void ojo(Surface& s, int ex, int ey) {
    constexpr int r = 3;
    constexpr double pi = std::numbers::pi;
    draw_circle(s, kPupila, PointF(ex, ey), r);
    draw_arc(s, kBrilloOjo, RectF(ex - r, ey - r, 2 * r, 2 * r), pi, 1.5 * pi, 2);  // lower-left rim
    draw_circle(s, kBlanco, PointF(ex - r / 2, ey - r / 2), 1);                      // glint
}
}  // namespace

void Recogedor::draw(Surface& surf, double ox, double oy) const {
    const auto fase = floormod(invulnerable, 4);
    if (fase == 2 || fase == 3) return;  // the blink
    const int px = to_pixel(x - ox), py = to_pixel(y - oy);
    Surface temp = Surface::with_alpha(kW, kH);
    const bool der = direccion == "der";

    const int apertura_base = static_cast<int>(3 + 3 * std::sin(boca_anim));
    const int apertura = boca_abierta ? apertura_base + 3 : std::max(0, apertura_base - 3);
    draw_polygon(temp, kCuerpo, {PointF(kX3, kYTop), PointF(kX4, kYTop), PointF(kX2, kYBottom), PointF(kX1, kYBottom)});
    draw_rect(temp, kTapa, RectF(kX1, kBocaY + apertura, kTapaW, kTapaH));
    const int palo_x = der ? kX3 - kPaloW : kX4;  // the handle stands at the back
    draw_rect(temp, kPalo, RectF(palo_x, kYTop - kPaloH + 4, kPaloW, kPaloH));

    if (!silbando) {
        const int ojos_y = kYTop - 4;
        if (der) {
            ojo(temp, kCx - 6, ojos_y);
            ojo(temp, kCx + 2, ojos_y);
        } else {
            ojo(temp, kCx + 6, ojos_y);
            ojo(temp, kCx - 2, ojos_y);
        }
    } else {
        const int rebote = static_cast<int>(4 * std::sin(0.35 * boca_anim));
        draw_rect(temp, kTapa, RectF(kX1, kBocaY, kTapaW, kTapaH));  // the closed lid
        const int boca_tam = 2 + static_cast<int>(1.5 * std::sin(0.5 * boca_anim));
        const int boca_alpha = 200 + static_cast<int>(55 * std::sin(0.5 * boca_anim));
        // Translucent lips: the black silhouette under them darkens them.
        draw_circle(temp, Color(255, 200, 200, boca_alpha), PointF(kCx, kCy + 4 + rebote), boca_tam);
        if (mirando_lado) {  // they look right whatever the facing
            draw_circle(temp, kNegro, PointF(kCx + 3, kCy - 2 + rebote), 2);
            draw_circle(temp, kNegro, PointF(kCx + 7, kCy - 2 + rebote), 2);
        }
        if (rand01() < 0.1) NOTAS.emplace_back(px, py - 10);
    }

    colocar_con_contorno(surf, temp, px - kCx, py - kCy);
}
