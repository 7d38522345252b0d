#include "title/reticula.h"
#include <algorithm>
#include <cmath>
#include <cstring>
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
    const Color c = linea_sobre_fondo(k.linea, k.fondo);
    // Below its first row, where the lines begin, the lattice repeats every 180 rows: only the
    // rows down to one period past that one are drawn, each row after them is the one 180 above.
    const bool entera = dest.w() == SCREEN_W && dest.h() == SCREEN_H;
    const int dibujadas = entera ? std::min(dest.h(), tam + 2) : dest.h();
    Surface arriba = dest.band(0, dibujadas);
    arriba.fill(k.fondo);
    // The lines stand on x = -SCREEN_W + 180 n. One of either family through x can reach the
    // canvas, at some scroll offset, only for x in (-SCREEN_H - 180, SCREEN_W + 180): run over
    // all of those, so that a canvas of any shape is covered.
    const int desde = -SCREEN_W + tam * floordiv(SCREEN_W - SCREEN_H - tam, tam);
    for (int x = desde; x < SCREEN_W + tam; x += tam) {
        draw_line(arriba, c, PointF(x + k.dx, 0), PointF(x + k.dx + SCREEN_H, SCREEN_H), 3);
        draw_line(arriba, c, PointF(x - k.dx, SCREEN_H), PointF(x - k.dx + SCREEN_H, 0), 3);
    }
    const size_t fila = size_t(dest.w()) * 4;
    for (int y = dibujadas; y < dest.h(); ++y) std::memcpy(dest.row(y), dest.row(y - tam), fila);
}
