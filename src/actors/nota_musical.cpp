/*
 * Lets each note drift at the constant speed drawn at its birth while alpha counts down its life.
 * Spent notes are erased after all have moved, so a dibujar_notas that follows meets only live
 * ones.
 */
#include "actors/nota_musical.h"
#include <algorithm>
#include "platform/draw.h"
#include "platform/random.h"

namespace {
constexpr Color kAmarillo(255, 255, 0);
}

NotaMusical::NotaMusical(double x_, double y_) : x(x_), y(y_) {
    vx = rand_real(-0.3, 0.3);
    // Negative is upward: a rand01 of 0.5 gives -0.8.
    vy = -0.6 - 0.4 * rand01();
}

void NotaMusical::update() {
    x += vx;
    y += vy;
    t += 1;
    // Reaches 0 at update 85, since 3 * 85 is 255; the clamp stops it from going below.
    alpha = std::max(0, 255 - 3 * t);
}

void NotaMusical::draw(Surface& surf) const {
    // On the opaque game view the alpha is dropped: a note shows at full strength all its life.
    const Color col = kAmarillo.with_alpha(alpha);
    const int X = to_pixel(x), Y = to_pixel(y);
    const int tallo = to_pixel(y - 8), bandera = to_pixel(y - 6);
    draw_circle(surf, col, PointF(X, Y), 3);
    draw_line(surf, col, PointF(X, Y), PointF(X, tallo), 2);
    draw_line(surf, col, PointF(X, tallo), PointF(X + 4, bandera), 2);
}

void actualizar_notas() {
    for (NotaMusical& n : NOTAS) n.update();
    std::erase_if(NOTAS, [](const NotaMusical& n) { return n.alpha <= 0; });
}

void dibujar_notas(Surface& surf) {
    for (const NotaMusical& n : NOTAS) n.draw(surf);
}
