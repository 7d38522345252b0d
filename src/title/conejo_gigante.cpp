// The giant rabbit of the title: a white lop-eared rabbit seen from the front, breathing.
// Everything is built afresh at its final size on a clear canvas, then outlined and placed.
#include "title/conejo_gigante.h"
#include <cmath>
#include "platform/draw.h"
#include "title/silueta.h"

namespace {
// The rabbit's own palette; its black and dark grey are softer than the game's.
constexpr Color BLANCO{255, 255, 255};
constexpr Color GRIS_ANTIFAZ{190, 190, 190};
constexpr Color GRIS_OSCURO{110, 110, 110};
constexpr Color NEGRO{30, 30, 30};
constexpr Color GRIS_ORBELA{150, 150, 150};
constexpr Color ROSA{255, 180, 180};

// An upright ellipse on its own clear canvas, turned by `angulo` degrees (counter-clockwise on
// screen) and copied onto temp with the middle of its top edge at (xc, yc).
template <class Pintar>
void colgar(Surface& temp, int ancho, int alto, double angulo, double xc, double yc, Pintar pintar) {
    Surface pieza = Surface::with_alpha(ancho, alto);
    pintar(pieza, RectF(0, 0, ancho, alto));
    Surface girada = rotate(pieza, angulo);
    temp.blit(girada, xc - girada.w() / 2.0, yc);
}
}  // namespace

LienzoConejo lienzo_conejo_gigante(double esc) {
    const int w = to_pixel(400 * esc), h = to_pixel(520 * esc);
    return LienzoConejo{w, h, w / 2, to_pixel(h * 0.62)};
}

void dibujar_conejo_gigante(Surface& surf, double x, double y, double esc, double t,
                            std::string_view oreja_doblada, std::string_view guino) {
    const auto [w, h, cx, cy] = lienzo_conejo_gigante(esc);
    Surface temp = Surface::with_alpha(w, h);
    const double respiro = std::sin(t * 2.0) * (8 * esc);
    const double cuerpo_w = 190 * esc, cuerpo_h = 150 * esc;
    const RectF cuerpo_rect(cx - cuerpo_w / 2, cy - cuerpo_h / 2 + respiro, cuerpo_w, cuerpo_h);

    // Body, then the neck shadow that the head leaves showing only along its lower edge.
    draw_ellipse(temp, BLANCO, cuerpo_rect);
    draw_ellipse(temp, GRIS_OSCURO, RectF(cx - 80 * esc, cy - 120 * esc + respiro, 160 * esc, 70 * esc));

    const double cabeza_w = 160 * esc, cabeza_h = 140 * esc;
    const double cabeza_y = cy - 0.8 * cuerpo_h - cabeza_h / 2 + respiro;
    // The paws hang from a point that already carries the breath once through cabeza_y, so
    // they swing twice as far as the body.
    const int patita_w = to_pixel(40 * esc), patita_h = to_pixel(85 * esc);
    const double patita_y = cabeza_y + 0.9 * cabeza_h + respiro;
    const int separacion = to_pixel(50 * esc);
    const int borde = to_pixel(2 * esc);
    auto dibujar_patita = [&](double xc, double angulo) {
        colgar(temp, patita_w, patita_h, angulo, xc, patita_y, [&](Surface& s, RectF r) {
            draw_ellipse(s, BLANCO, r);
            // A rim of width 0 fills the paw: small rabbits have grey paws.
            draw_ellipse(s, GRIS_ANTIFAZ, r, borde);
        });
    };
    // Lower ends toward the middle.
    dibujar_patita(cx - separacion, 20);
    dibujar_patita(cx + separacion, -20);

    draw_ellipse(temp, BLANCO, RectF(cx - cabeza_w / 2, cabeza_y, cabeza_w, cabeza_h));

    const double mancha_r = 32 * esc;
    const double mancha_izq_x = cx - 34 * esc, mancha_der_x = cx + 34 * esc;
    const double mancha_y = cabeza_y + 50 * esc;
    draw_circle(temp, GRIS_ANTIFAZ, PointF(to_pixel(mancha_izq_x), to_pixel(mancha_y)), to_pixel(mancha_r));
    draw_circle(temp, GRIS_ANTIFAZ, PointF(to_pixel(mancha_der_x), to_pixel(mancha_y)), to_pixel(mancha_r));

    const double ojo_r = 10 * esc, brillo_r = 3 * esc;
    const int ojo_y = to_pixel(cabeza_y + 55 * esc);
    auto ojo = [&](int ojo_x, bool cerrado) {
        if (cerrado) {
            draw_line(temp, NEGRO, PointF(ojo_x - ojo_r, ojo_y), PointF(ojo_x + ojo_r, ojo_y), to_pixel(4 * esc));
            return;
        }
        draw_circle(temp, NEGRO, PointF(ojo_x, ojo_y), to_pixel(ojo_r));
        draw_circle(temp, BLANCO, PointF(ojo_x - 3 * esc, ojo_y - 3 * esc), to_pixel(brillo_r));
    };
    ojo(to_pixel(mancha_izq_x), guino == "izq");
    ojo(to_pixel(mancha_der_x), guino == "der");

    // Ears: anchored on the sides of the head; a hanging ear tips its lower end outward, a
    // lifted one lies level and reaches esc pixels past its anchor toward the middle.
    const double anclaje_izq_x = cx - cabeza_w * 0.58, anclaje_der_x = cx + cabeza_w * 0.58;
    const double anclaje_izq_doblada_x = cx - cabeza_w * 0.44, anclaje_der_doblada_x = cx + cabeza_w * 0.44;
    const double anclaje_y = cabeza_y + cabeza_h * 0.28;
    const int oreja_w = to_pixel(40 * esc), oreja_h = to_pixel(165 * esc);
    const int oreja_abierta_w = to_pixel(120 * esc), oreja_abierta_h = to_pixel(45 * esc);
    auto oreja_colgando = [&](double xc, double angulo) {
        colgar(temp, oreja_w, oreja_h, angulo, xc, anclaje_y,
               [](Surface& s, RectF r) { draw_ellipse(s, GRIS_ORBELA, r); });
    };
    const double abierta_y = anclaje_y - oreja_abierta_h / 2.0;
    if (oreja_doblada == "izq")
        draw_ellipse(temp, GRIS_ORBELA,
                     RectF(anclaje_izq_doblada_x - oreja_abierta_w + esc, abierta_y, oreja_abierta_w, oreja_abierta_h));
    else
        oreja_colgando(anclaje_izq_x, -15);
    if (oreja_doblada == "der")
        draw_ellipse(temp, GRIS_ORBELA, RectF(anclaje_der_doblada_x - esc, abierta_y, oreja_abierta_w, oreja_abierta_h));
    else
        oreja_colgando(anclaje_der_x, 15);

    draw_ellipse(temp, ROSA, RectF(cx - 8 * esc, cabeza_y + 85 * esc, 16 * esc, 12 * esc));

    // Whiskers: the roots stay, the tips twitch; one pair closes while the other opens.
    const double wiggle = std::sin(t * 12.0) * (6 * esc);
    const int bigote = to_pixel(3 * esc);
    const double arriba = cabeza_y + 85 * esc, abajo = cabeza_y + 95 * esc;
    const double raiz_izq = cx - 25 * esc, punta_izq = cx - 95 * esc;
    const double raiz_der = cx + 25 * esc, punta_der = cx + 95 * esc;
    draw_line(temp, NEGRO, PointF(raiz_izq, arriba), PointF(punta_izq, arriba + wiggle), bigote);
    draw_line(temp, NEGRO, PointF(raiz_izq, abajo), PointF(punta_izq, abajo - wiggle), bigote);
    draw_line(temp, NEGRO, PointF(raiz_der, arriba), PointF(punta_der, arriba - wiggle), bigote);
    draw_line(temp, NEGRO, PointF(raiz_der, abajo), PointF(punta_der, abajo + wiggle), bigote);

    colocar_con_silueta(surf, temp, x - cx, y - cy);
}
