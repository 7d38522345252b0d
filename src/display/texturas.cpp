// Level textures: the floor and the wall, painted once per level at the map's size.
#include "display/texturas.h"
#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>
#include "core/config.h"
#include "display/rio.h"
#include "maze/nivel.h"
#include "maze/temas.h"
#include "platform/draw.h"
#include "platform/random.h"

namespace {
int canal(int v) { return std::clamp(v, 0, 255); }

// Level tint by nivel mod 5 (paso per step, centred on the middle level), then the darkening
// that grows by oscuro every 40 levels.
Color matiz(Color c, int nivel, int paso, int oscuro) {
    int desplaz = (nivel % 5) * paso - 2 * paso;
    int osc = (nivel / 40) * oscuro;
    auto ch = [&](int v) { return std::max(0, canal(v + desplaz) - osc); };
    return Color(ch(c.r), ch(c.g), ch(c.b));
}

// A dot of radius 1 as the drawing layer sets it, learnt once as row spans: a big level's
// textures hold a few hundred thousand dots.
struct Tramo {
    int dy, dx0, dx1;
};
const std::vector<Tramo>& mota() {
    static const std::vector<Tramo> m = [] {
        std::vector<Tramo> v;
        Surface s = Surface::with_alpha(7, 7);
        draw_circle(s, Color(255, 255, 255), PointF{3, 3}, 1);
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 7; ++x) {
                if (s.get(x, y).a == 0) continue;
                if (!v.empty() && v.back().dy == y - 3 && v.back().dx1 == x - 4) v.back().dx1 = x - 3;
                else v.push_back(Tramo{y - 3, x - 3, x - 3});
            }
        return v;
    }();
    return m;
}

void punto(Surface& s, Color c, int x, int y) {
    const uint32_t p = c.argb();
    for (const Tramo& t : mota()) {
        const int fy = y + t.dy;
        if (fy < 0 || fy >= s.h()) continue;
        const int x0 = std::max(x + t.dx0, 0), x1 = std::min(x + t.dx1, s.w() - 1);
        uint32_t* fila = s.row(fy);
        for (int i = x0; i <= x1; ++i) fila[i] = p;
    }
}

void linea(Surface& s, Color c, int x0, int y0, int x1, int y1) {
    draw_line(s, c, PointF(x0, y0), PointF(x1, y1), 2);
}

// The 1x1 fully transparent stand-in of the themes whose walls are not textured.
void sin_textura_muro() { texture_muro = Surface::with_alpha(1, 1); }

void patron(Surface& t, std::string_view tipo, const ColoresMuro& k) {
    const int w = t.w(), h = t.h();
    if (tipo == "piedra") {
        int n = (w * h) / 250;
        for (int i = 0; i < n; ++i) {
            int x = rand_int(0, w - 1);
            int y = rand_int(0, h - 1);
            int tono = rand_int(-25, 25);
            punto(t, con_tono(k.fondo, tono), x, y);
        }
    } else if (tipo == "ladrillo") {
        for (int y = 0; y < h; y += TILE_SIZE / 2) linea(t, k.sombra, 0, y, w, y);
    } else if (tipo == "tronco") {
        for (int x = 0; x < w; x += 6) linea(t, con_tono(k.fondo, rand_int(-20, 20)), x, 0, x, h);
    } else if (tipo == "madera") {
        for (int y = 0; y < h; y += 5) linea(t, con_tono(k.fondo, rand_int(-15, 15)), 0, y, w, y);
    } else if (tipo == "hospital") {
        const Color rojo(200, 0, 0);
        const int grosor = TILE_SIZE / 3;
        for (int x = 0; x < w; x += TILE_SIZE * 5)
            for (int y = 0; y < h; y += TILE_SIZE * 5) {
                double cx = x + TILE_SIZE * 1.5, cy = y + TILE_SIZE * 1.5;
                draw_rect(t, rojo, RectF(cx - grosor / 2, cy - TILE_SIZE / 2, grosor, TILE_SIZE));
                draw_rect(t, rojo, RectF(cx - TILE_SIZE / 2, cy - grosor / 2, TILE_SIZE, grosor));
            }
    }
}

void bisel(Surface& t, const ColoresMuro& k) {
    const int w = t.w(), h = t.h(), T = TILE_SIZE;
    for (int x = 0; x < w; x += T)
        for (int y = 0; y < h; y += T) {
            linea(t, k.brillo, x, y, x + T, y);
            linea(t, k.brillo, x, y, x, y + T);
            linea(t, k.sombra, x, y + T, x + T, y + T);
            linea(t, k.sombra, x + T, y, x + T, y + T);
        }
}
}  // namespace

Color con_tono(Color c, int tono) { return Color(canal(c.r + tono), canal(c.g + tono), canal(c.b + tono)); }

ColoresMuro colores_muro(int nivel) {
    const Tema& tema = TEMAS[obtener_tema(nivel)];
    return ColoresMuro{matiz(tema.muro, nivel, 6, 12), matiz(tema.sombra, nivel, 6, 12),
                       matiz(tema.brillo, nivel, 6, 12)};
}

Color color_suelo(int nivel) { return matiz(TEMAS[obtener_tema(nivel)].suelo, nivel, 4, 10); }

void generar_textura_suelo(int nivel) {
    const Color base = color_suelo(nivel);
    Surface& t = texture_suelo;
    t.fill(base);
    const int w = t.w(), h = t.h();
    for (int x = 0; x < w; x += 8)
        for (int y = 0; y < h; y += 8) {
            int tono = rand_int(-15, 15);
            punto(t, con_tono(base, tono), x + 2, y + 2);
        }
}

void generar_textura_muro(int nivel) {
    const int tema_id = obtener_tema(nivel);
    const std::string_view tipo = TEMAS[tema_id].tipo;
    const ColoresMuro k = colores_muro(nivel);
    // River walls are tiles and neon walls are lines: no wall texture for them.
    if (tipo == "neon" || tema_id == TEMA_RIO) {
        sin_textura_muro();
        return;
    }
    texture_muro.fill(k.fondo);
    patron(texture_muro, tipo, k);
    bisel(texture_muro, k);
}

void liberar_texturas() {
    texture_suelo = Surface();
    texture_muro = Surface();
}
