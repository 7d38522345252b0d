// The title's rat peeking in from a screen edge: drawn straight onto the canvas, each part
// first in black one pixel larger, then in its own colour, so it wears a one-pixel rim.
#include "title/rata_asomando.h"
#include <algorithm>
#include <cmath>
#include "display/ventana.h"
#include "modelo/config.h"
#include "platform/draw.h"

namespace {
// How far the rat's axis lies beyond the edge, in whole pixels: 60·esc hidden, 0 fully out,
// a straight 0.8 s slide between the two.
int desplazamiento(int estado, double timer, double esc) {
    const double escondido = 60 * esc;
    if (estado == RATA_ASOMANDO) return to_pixel(escondido * (1 - std::min(1.0, timer / 0.8)));
    if (estado == RATA_VOLVIENDO) return to_pixel(escondido * std::min(1.0, timer / 0.8));
    if (estado == RATA_FUERA) return 0;
    return to_pixel(escondido);
}

void elipse_con_borde(Surface& s, Color c, RectF r) {
    draw_ellipse(s, NEGRO, RectF(r.x - 1, r.y - 1, r.w + 2, r.h + 2));
    draw_ellipse(s, c, r);
}
}  // namespace

void dibujar_rata_asomando(Surface& surf, std::string_view lado, double t, double esc, int estado,
                           double timer) {
    const int y_base = to_pixel(SCREEN_H * 0.7);
    const int offset = desplazamiento(estado, timer, esc);
    // Never mirrored: on the left edge its right half shows, on the right edge its left half.
    const int x = lado == "izq" ? -offset : SCREEN_W + offset;
    const double asomo = std::sin(t * 2.0) * (10 * esc);
    const double mano_y = y_base + asomo + to_pixel(10 * esc);
    const int cabeza_w = to_pixel(110 * esc), cabeza_h = to_pixel(85 * esc);
    const int oreja_w = to_pixel(28 * esc), oreja_h = to_pixel(38 * esc);
    const double oreja_y = y_base - cabeza_h - to_pixel(25 * esc) + asomo;
    // The glance moves both eyes the same way on screen, whichever edge the rat is on.
    const int mirada = to_pixel(std::sin(t * 3.5) * (6 * esc));
    const int ojo_r = to_pixel(6 * esc);

    const double mano_x = x - to_pixel(12 * esc);
    const int mano_w = to_pixel(24 * esc), mano_h = to_pixel(10 * esc);
    const RectF mano_arriba(mano_x, mano_y, mano_w, mano_h);
    const RectF mano_abajo(mano_x, mano_y + to_pixel(12 * esc), mano_w, mano_h);
    // Both rims go first, so the lower paw's rim never cuts into the upper paw.
    draw_rect(surf, NEGRO, RectF(mano_x - 1, mano_arriba.y - 1, mano_w + 2, mano_h + 2), 0, 4);
    draw_rect(surf, NEGRO, RectF(mano_x - 1, mano_abajo.y - 1, mano_w + 2, mano_h + 2), 0, 4);
    draw_rect(surf, GRIS_OSCURO, mano_arriba, 0, 4);
    draw_rect(surf, GRIS_OSCURO, mano_abajo, 0, 4);

    elipse_con_borde(surf, GRIS_OSCURO, RectF(x - cabeza_w / 2, y_base - cabeza_h + asomo, cabeza_w, cabeza_h));
    elipse_con_borde(surf, GRIS_CLARO, RectF(x - to_pixel(35 * esc), oreja_y, oreja_w, oreja_h));
    elipse_con_borde(surf, GRIS_CLARO, RectF(x + to_pixel(7 * esc), oreja_y, oreja_w, oreja_h));

    const int ojo_y = to_pixel(y_base - cabeza_h / 2 + asomo);
    draw_circle(surf, NEGRO, PointF(to_pixel(x - 20 * esc + mirada), ojo_y), ojo_r);
    draw_circle(surf, NEGRO, PointF(to_pixel(x + 20 * esc + mirada), ojo_y), ojo_r);
    draw_circle(surf, Color(255, 80, 80), PointF(x, to_pixel(y_base - cabeza_h / 2 + 20 * esc + asomo)),
                to_pixel(8 * esc));
}
