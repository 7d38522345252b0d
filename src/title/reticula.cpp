#include "title/reticula.h"
#include <cmath>
#include "display/ventana.h"
#include "platform/draw.h"
#include "platform/numeric.h"

namespace {
constexpr int tam = 180;

// The lines are laid at alpha 160 over a background of one colour, so every line pixel comes
// out as the same colour: blend it once (with the copy's own arithmetic) and draw it opaque,
// instead of drawing on a transparent layer and blending the whole canvas.
Color linea_sobre_fondo(Color linea, Color fondo) {
    Surface uno = Surface::opaque(1, 1);
    uno.fill(fondo);
    Surface punto = Surface::with_alpha(1, 1);
    punto.fill(linea);
    uno.blit(punto, 0, 0);
    return uno.get(0, 0);
}
}  // namespace

ColoresRejilla colores_rejilla(double t) {
    const int r = int(128 + 127 * std::sin(0.6 * t));
    const int g = int(128 + 127 * std::sin(0.7 * t + 2));
    const int b = int(128 + 127 * std::sin(0.8 * t + 4));
    return {Color(r, g, b), Color(r / 3, g / 3, b / 3, 160), int(std::fmod(t * 60, tam))};
}

void dibujar_fondo_rejilla(Surface& dest, double t) {
    const ColoresRejilla k = colores_rejilla(t);
    dest.fill(k.fondo);
    const Color c = linea_sobre_fondo(k.linea, k.fondo);
    // The lines stand on x = -SCREEN_W + 180 n. One of either family through x can reach the
    // canvas, at some scroll offset, only for x in (-SCREEN_H - 180, SCREEN_W + 180): run over
    // all of those, so that a canvas of any shape is covered.
    const int desde = -SCREEN_W + tam * floordiv(SCREEN_W - SCREEN_H - tam, tam);
    for (int x = desde; x < SCREEN_W + tam; x += tam) {
        draw_line(dest, c, PointF(x + k.dx, 0), PointF(x + k.dx + SCREEN_H, SCREEN_H), 3);
        draw_line(dest, c, PointF(x - k.dx, SCREEN_H), PointF(x - k.dx + SCREEN_H, 0), 3);
    }
}
