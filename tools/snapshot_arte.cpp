// Scene "arte": the title's three figures on a mid-grey sheet, each in a framed cell with a
// caption. Top row: the giant rabbit at scales 1.0 and 0.5 with every ear and wink case; then the
// rabbit at 0.3 and 0.2 and the collector both ways, mouth shut and open; last, the rat on both
// edges of small stand-in canvases in each state, and the glance at its two extremes.
// The figures keep their true pixel sizes, as on the title canvas; a larger --size spreads the
// cells out instead of enlarging them.
#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>
#include "display/ventana.h"
#include "modelo/config.h"
#include "modelo/recursos.h"
#include "platform/draw.h"
#include "platform/text.h"
#include "registro.h"
#include "title/conejo_gigante.h"
#include "title/prota.h"
#include "title/rata_asomando.h"

namespace {

const Color kGris(128, 128, 128), kMarco(96, 96, 96), kLetra(20, 20, 20);
constexpr double kPi = std::numbers::pi;

struct Celda {
    int w, h;
    std::string rotulo;
    std::function<void(Surface&)> dibuja;  // draws on a cell-sized surface
};

Celda conejo(double esc, double t, std::string oreja, std::string guino, std::string nota) {
    const int w = int(400 * esc), h = int(520 * esc);
    std::string r = "esc " + std::to_string(esc).substr(0, 3) + nota;
    return Celda{w, h, r, [=](Surface& s) {
                     dibujar_conejo_gigante(s, w / 2, int(h * 0.62), esc, t, oreja, guino);
                 }};
}

Celda prota(std::string dir, bool abierta) {
    return Celda{260, 240, dir + (abierta ? " open" : " shut"),
                 [=](Surface& s) { dibujar_prota(s, 130, 120, dir, abierta); }};
}

// A stand-in title canvas of the cell's size, so the rat finds both of its edges.
Celda rata(int estado, double timer, double t, std::string nota) {
    return Celda{230, 170, nota, [=](Surface& s) {
                     const int sw = SCREEN_W, sh = SCREEN_H;
                     SCREEN_W = s.w();
                     SCREEN_H = s.h();
                     dibujar_rata_asomando(s, "izq", t, 1.0, estado, timer);
                     dibujar_rata_asomando(s, "der", t, 1.0, estado, timer);
                     SCREEN_W = sw;
                     SCREEN_H = sh;
                 }};
}

Surface hoja(const SnapshotArgs& a) {
    const double t_ola = kPi / 24;  // sin(12 t) = 1: the whiskers at their widest
    std::vector<Celda> celdas = {
        conejo(1.0, 0, "", "", " rest"),
        conejo(1.0, kPi / 4, "izq", "izq", " ear+wink izq, breath down"),
        conejo(1.0, t_ola, "der", "der", " ear+wink der, whiskers"),
        conejo(0.5, 0, "", "", ""),
        conejo(0.5, kPi / 4, "izq", "der", " ear izq wink der"),
        conejo(0.5, 3 * kPi / 4, "der", "izq", " ear der wink izq"),
        conejo(0.3, 0, "", "", ""),
        conejo(0.3, 0, "izq", "izq", " izq"),
        conejo(0.3, 0, "der", "der", " der"),
        conejo(0.2, 0, "", "", ""),
        conejo(0.2, 0, "izq", "izq", " izq"),
        conejo(0.2, 0, "der", "der", " der"),
        prota("der", false),
        prota("der", true),
        prota("izq", false),
        prota("izq", true),
        rata(RATA_ESCONDIDA, 0, 0, "hidden"),
        rata(RATA_ASOMANDO, 0.4, 0, "peeking, 0.4 s"),
        rata(RATA_FUERA, 0, 0, "out"),
        rata(RATA_VOLVIENDO, 0.2, 0, "going back, 0.2 s"),
        rata(RATA_FUERA, 0, kPi / 7, "out, glance +6"),
        rata(RATA_FUERA, 0, 3 * kPi / 7, "out, glance -6"),
    };
    Surface out = Surface::opaque(a.width, a.height);
    out.fill(kGris);
    Font* f = abrir_fuente(resource_path("FiraMono-regular.ttf"), 12);
    // Rows fill left to right; the room left over is shared out between the rows and cells.
    const int margen = 10, hueco = 10, pie = 16;
    struct Fila {
        std::vector<size_t> idx;
        int ancho = 0, alto = 0;
    };
    std::vector<Fila> filas(1);
    for (size_t i = 0; i < celdas.size(); ++i) {
        Fila& fila = filas.back();
        if (!fila.idx.empty() && margen + fila.ancho + hueco + celdas[i].w > a.width - margen) filas.emplace_back();
        Fila& f2 = filas.back();
        f2.ancho += (f2.idx.empty() ? 0 : hueco) + celdas[i].w;
        f2.alto = std::max(f2.alto, celdas[i].h + pie);
        f2.idx.push_back(i);
    }
    int total = 0;
    for (const Fila& fila : filas) total += fila.alto;
    const int extra_y = std::max(0, a.height - 2 * margen - total) / int(filas.size() + 1);
    int y = margen + extra_y;
    for (const Fila& fila : filas) {
        const int extra_x = std::max(0, a.width - 2 * margen - fila.ancho) / int(fila.idx.size() + 1);
        int x = margen + extra_x;
        for (size_t i : fila.idx) {
            const Celda& c = celdas[i];
            Surface s = Surface::opaque(c.w, c.h);
            s.fill(kGris);
            c.dibuja(s);
            out.blit(s, x, y);
            draw_rect(out, kMarco, RectF(x - 1, y - 1, c.w + 2, c.h + 2), 1);
            out.blit(render_text(f, c.rotulo, kLetra), x, y + c.h + 1);
            x += c.w + hueco + extra_x;
        }
        y += fila.alto + extra_y;
    }
    return out;
}

RegistrarEscena registro("arte", hoja);

}  // namespace
