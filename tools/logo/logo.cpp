// Draws the game's emblem into a PNG with alpha: a round yellow badge, the dustpan with its
// eyes and handle, a broom sweeping behind it, and a ribbon with the game's name.
// Usage: trusquelo-logo OUTPUT.png FONT.ttf
#include <SDL.h>
#include <SDL_image.h>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>
#include "platform/draw.h"
#include "platform/surface.h"
#include "platform/text.h"

namespace {

constexpr int LADO = 600;      // the file's size
constexpr int MUESTREO = 4;    // drawn this many times larger, then averaged: smooth edges
constexpr double K = MUESTREO;

constexpr Color TINTA(18, 22, 52);
constexpr Color AMARILLO(255, 198, 30);
constexpr Color CREMA(255, 234, 160);
constexpr Color GRIS(180, 180, 200);
constexpr Color GRIS_CLARO(215, 215, 235);
constexpr Color MADERA(140, 86, 40);
constexpr Color PAJA(236, 196, 90);
constexpr Color PAJA_OSCURA(190, 140, 50);
constexpr Color ROJO(196, 28, 40);
constexpr Color ROJO_OSCURO(130, 14, 26);
constexpr Color BLANCO(255, 255, 255);

PointF p(double x, double y) { return PointF(x * K, y * K); }

// A polygon with a dark rim: the outline drawn wide with round corners, the fill over it.
void pieza(Surface& s, Color c, const std::vector<PointF>& pts, int borde) {
    draw_polygon(s, TINTA, pts, 0);
    draw_lines(s, TINTA, true, pts, borde * MUESTREO * 2);
    for (const PointF& q : pts) draw_circle(s, TINTA, q, borde * K);
    draw_polygon(s, c, pts, 0);
}

void trazo(Surface& s, Color c, PointF a, PointF b, int ancho, int borde) {
    draw_line(s, TINTA, a, b, (ancho + 2 * borde) * MUESTREO);
    draw_circle(s, TINTA, a, (ancho / 2.0 + borde) * K);
    draw_circle(s, TINTA, b, (ancho / 2.0 + borde) * K);
    draw_line(s, c, a, b, ancho * MUESTREO);
    draw_circle(s, c, a, ancho / 2.0 * K);
    draw_circle(s, c, b, ancho / 2.0 * K);
}

void recogedor(Surface& s) {
    // Handle at the back, then the pan with its lid like a mouth, then the eyes on top.
    trazo(s, MADERA, p(150, 196), p(150, 300), 26, 6);
    const std::vector<PointF> cuerpo{p(160, 300), p(360, 300), p(396, 384), p(124, 384)};
    pieza(s, GRIS, cuerpo, 7);
    const std::vector<PointF> tapa{p(118, 396), p(402, 396), p(402, 430), p(118, 430)};
    pieza(s, GRIS_CLARO, tapa, 7);
    for (double x : {214.0, 300.0}) {
        draw_circle(s, TINTA, p(x, 262), 45 * K);
        draw_circle(s, BLANCO, p(x, 262), 37 * K);
        draw_circle(s, TINTA, p(x + 9, 270), 18 * K);
        draw_circle(s, BLANCO, p(x + 3, 262), 6 * K);
    }
}

void escoba(Surface& s) {
    // Leaning in from the upper right, its bristles sweeping at the dustpan's lip.
    trazo(s, MADERA, p(496, 96), p(436, 300), 22, 6);
    const std::vector<PointF> cepillo{p(410, 292), p(464, 300), p(500, 424), p(380, 430), p(384, 330)};
    pieza(s, PAJA, cepillo, 6);
    for (int i = 1; i <= 4; ++i) {
        const double t = i / 5.0;
        draw_line(s, PAJA_OSCURA, p(402 + 56 * t, 312), p(384 + 116 * t, 420), 5 * MUESTREO);
    }
    const std::vector<PointF> atadura{p(404, 280), p(470, 288), p(466, 316), p(400, 308)};
    pieza(s, ROJO, atadura, 5);
    // Motion strokes on the far side of the sweep.
    trazo(s, BLANCO, p(510, 330), p(536, 318), 10, 5);
    trazo(s, BLANCO, p(516, 372), p(548, 368), 10, 5);
}

void cinta(Surface& s, const std::string& fuente) {
    // The folded tails first, the band over them.
    for (int lado : {-1, 1}) {
        const double x = 300 + lado * 222, x2 = 300 + lado * 268;
        const std::vector<PointF> cola{p(x, 466), p(x2, 466), p(x2 - lado * 22, 498), p(x2, 530), p(x, 530)};
        pieza(s, ROJO_OSCURO, cola, 5);
    }
    const std::vector<PointF> banda{p(70, 452), p(530, 452), p(530, 528), p(70, 528)};
    pieza(s, ROJO, banda, 6);

    Font* f = abrir_fuente(fuente, 66 * MUESTREO);
    const std::string nombre = "TRUSQUELO";
    Surface sombra = render_text(f, nombre, TINTA), letras = render_text(f, nombre, BLANCO);
    const double x = (LADO * K - letras.w()) / 2, y = 490 * K - letras.h() / 2.0;
    const double ancho = 5 * K;
    for (int i = 0; i < 16; ++i) {
        const double a = i * std::numbers::pi / 8;
        s.blit(sombra, x + ancho * std::cos(a), y + ancho * std::sin(a));
    }
    s.blit(letras, x, y);
}

// Averages each MUESTREO x MUESTREO block, weighting colour by alpha so edges keep their hue.
Surface reducir(const Surface& g) {
    Surface out = Surface::with_alpha(LADO, LADO);
    for (int y = 0; y < LADO; ++y)
        for (int x = 0; x < LADO; ++x) {
            double a = 0, cr = 0, cg = 0, cb = 0;
            for (int dy = 0; dy < MUESTREO; ++dy)
                for (int dx = 0; dx < MUESTREO; ++dx) {
                    const Color c = g.get(x * MUESTREO + dx, y * MUESTREO + dy);
                    a += c.a, cr += c.r * c.a, cg += c.g * c.a, cb += c.b * c.a;
                }
            if (a == 0) continue;
            out.set(x, y, Color(int(std::lround(cr / a)), int(std::lround(cg / a)), int(std::lround(cb / a)),
                                int(std::lround(a / (MUESTREO * MUESTREO)))));
        }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s OUTPUT.png FONT.ttf\n", argv[0]);
        return 2;
    }
    Surface g = Surface::with_alpha(LADO * MUESTREO, LADO * MUESTREO);
    draw_circle(g, TINTA, p(300, 290), 280 * K);
    draw_circle(g, AMARILLO, p(300, 290), 262 * K);
    draw_circle(g, CREMA, p(300, 290), 226 * K);
    recogedor(g);
    escoba(g);
    cinta(g, argv[2]);
    Surface logo = reducir(g);
    cerrar_fuentes();
    const std::string ruta = argv[1];
    if (IMG_SavePNG(logo.sdl(), ruta.c_str()) != 0) {
        std::fprintf(stderr, "trusquelo-logo: cannot write %s: %s\n", ruta.c_str(), IMG_GetError());
        return 1;
    }
    return 0;
}
