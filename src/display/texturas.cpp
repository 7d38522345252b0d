// Level textures: the floor and the wall. Their random draws are made in the order the whole
// texture was always painted in, and a part of a texture is painted by drawing, in that same
// order, only the dots and lines that reach the part: its pixels are those of the whole.
#include "display/texturas.h"
#include <algorithm>
#include <string_view>
#include <utility>
#include "display/rio.h"
#include "maze/temas.h"
#include "platform/draw.h"
#include "platform/numeric.h"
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

// How far a dot reaches from its centre, on either side and either axis.
int alcance_mota() {
    static const int r = [] {
        int a = 0;
        for (const Tramo& t : mota()) a = std::max({a, std::abs(t.dy), std::abs(t.dx0), std::abs(t.dx1)});
        return a;
    }();
    return r;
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

// The part of a texture being painted: the target holds the texture's pixels from (ox, oy) on.
struct Parte {
    Surface& s;
    int ox, oy;
    int x1() const { return ox + s.w() - 1; }  // last texture column and row in the target
    int y1() const { return oy + s.h() - 1; }
    void linea(Color c, int x0, int y0, int xa, int ya) const {
        draw_line(s, c, PointF(x0 - ox, y0 - oy), PointF(xa - ox, ya - oy), 2);
    }
    void punto(Color c, int x, int y) const { ::punto(s, c, x - ox, y - oy); }
};

// The first multiple of paso at or after desde (and not before 0): where a run of lines
// `paso` apart, each reaching `paso` or less past its own position, can first touch desde.
int primero(int paso, int desde) { return desde <= 0 ? 0 : (desde + paso - 1) / paso * paso; }

// The fill every part starts from: the texture's own pixels in the target.
void fondo(const Parte& p, Color c, int w, int h) {
    p.s.fill(c, Rect{0, 0, std::min(p.s.w(), w - p.ox), std::min(p.s.h(), h - p.oy)});
}

// A square's bevel: highlight on its top and left sides, shadow on its bottom and right ones.
// A line 2 wide reaches from a square's corner to one pixel past the next square's corner.
void bisel(const Parte& p, const ColoresMuro& k, int w, int h) {
    const int T = TILE_SIZE;
    for (int x = primero(T, p.ox - T - 1); x < w && x <= p.x1(); x += T)
        for (int y = primero(T, p.oy - T - 1); y < h && y <= p.y1(); y += T) {
            p.linea(k.brillo, x, y, x + T, y);
            p.linea(k.brillo, x, y, x, y + T);
            p.linea(k.sombra, x, y + T, x + T, y + T);
            p.linea(k.sombra, x + T, y, x + T, y + T);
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

TexturaSuelo::TexturaSuelo(int nivel, int w, int h, TiradasSeguidas& t) : base_(color_suelo(nivel)), w_(w), h_(h) {
    const int columnas = (std::max(w, 0) + 7) / 8;
    filas_ = (std::max(h, 0) + 7) / 8;
    tonos_.resize(size_t(columnas) * size_t(filas_));
    for (int8_t& k : tonos_) k = int8_t(t.rand_int(-15, 15));
}

void TexturaSuelo::pintar(Surface& dst, int ox, int oy) const {
    const Parte p{dst, ox, oy};
    fondo(p, base_, w_, h_);
    if (tonos_.empty()) return;
    const int r = alcance_mota(), columnas = int(tonos_.size() / size_t(filas_));
    // Dot (i, j) sits at (8i + 2, 8j + 2).
    const int i0 = std::max(0, floordiv(ox - 2 - r, 8)), i1 = std::min(columnas - 1, floordiv(p.x1() - 2 + r, 8));
    const int j0 = std::max(0, floordiv(oy - 2 - r, 8)), j1 = std::min(filas_ - 1, floordiv(p.y1() - 2 + r, 8));
    for (int i = i0; i <= i1; ++i)
        for (int j = j0; j <= j1; ++j)
            p.punto(con_tono(base_, tonos_[size_t(i) * size_t(filas_) + size_t(j)]), 8 * i + 2, 8 * j + 2);
}

TexturaMuro::TexturaMuro(int nivel, int w, int h, TiradasSeguidas& t) : nivel_(nivel), w_(w), h_(h) {
    const int tema_id = obtener_tema(nivel);
    const std::string_view tipo = TEMAS[tema_id].tipo;
    // River walls are tiles and neon walls are lines: no wall texture for them.
    con_textura_ = tipo != "neon" && tema_id != TEMA_RIO;
    if (!con_textura_ || w <= 0 || h <= 0) return;
    if (tipo == "piedra") {
        const int64_t n = int64_t(w) * h / 250;
        motas_.resize(size_t(n));
        for (Mota& m : motas_) {
            m.x = t.rand_int(0, w - 1);
            m.y = t.rand_int(0, h - 1);
            m.tono = int8_t(t.rand_int(-25, 25));
        }
        // Each speckle is listed under every block it reaches, so a block finds its own.
        const int r = alcance_mota();
        bloques_x_ = (w + PX_BLOQUE - 1) / PX_BLOQUE;
        const int bloques_y = (h + PX_BLOQUE - 1) / PX_BLOQUE;
        por_bloque_.assign(size_t(bloques_x_) * size_t(bloques_y), {});
        for (size_t i = 0; i < motas_.size(); ++i) {
            const Mota& m = motas_[i];
            const int bx0 = std::max(0, (m.x - r) / PX_BLOQUE), bx1 = std::min(bloques_x_ - 1, (m.x + r) / PX_BLOQUE);
            const int by0 = std::max(0, (m.y - r) / PX_BLOQUE), by1 = std::min(bloques_y - 1, (m.y + r) / PX_BLOQUE);
            for (int by = by0; by <= by1; ++by)
                for (int bx = bx0; bx <= bx1; ++bx) por_bloque_[size_t(by) * size_t(bloques_x_) + size_t(bx)].push_back(uint32_t(i));
        }
    } else if (tipo == "tronco") {
        for (int x = 0; x < w; x += 6) vetas_.push_back(int8_t(t.rand_int(-20, 20)));
    } else if (tipo == "madera") {
        for (int y = 0; y < h; y += 5) vetas_.push_back(int8_t(t.rand_int(-15, 15)));
    }
}

void TexturaMuro::pintar_motas(Surface& dst, int ox, int oy) const {
    const Parte p{dst, ox, oy};
    const Color fondo_k = colores_muro(nivel_).fondo;
    auto una = [&](const Mota& m) { p.punto(con_tono(fondo_k, m.tono), m.x, m.y); };
    if (ox <= 0 && oy <= 0 && p.x1() >= w_ - 1 && p.y1() >= h_ - 1) {
        for (const Mota& m : motas_) una(m);  // the whole texture
        return;
    }
    // The speckles of the blocks under the part, once each and in draw order.
    const int bloques_y = int(por_bloque_.size()) / bloques_x_;
    const int bx0 = std::max(0, floordiv(ox, PX_BLOQUE)), bx1 = std::min(bloques_x_ - 1, floordiv(p.x1(), PX_BLOQUE));
    const int by0 = std::max(0, floordiv(oy, PX_BLOQUE)), by1 = std::min(bloques_y - 1, floordiv(p.y1(), PX_BLOQUE));
    if (bx0 > bx1 || by0 > by1) return;
    if (bx0 == bx1 && by0 == by1) {
        for (uint32_t i : por_bloque_[size_t(by0) * size_t(bloques_x_) + size_t(bx0)]) una(motas_[i]);
        return;
    }
    std::vector<uint32_t> indices;
    for (int by = by0; by <= by1; ++by)
        for (int bx = bx0; bx <= bx1; ++bx) {
            const auto& v = por_bloque_[size_t(by) * size_t(bloques_x_) + size_t(bx)];
            indices.insert(indices.end(), v.begin(), v.end());
        }
    std::sort(indices.begin(), indices.end());
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    for (uint32_t i : indices) una(motas_[i]);
}

void TexturaMuro::pintar(Surface& dst, int ox, int oy) const {
    if (!con_textura_) return;
    const Parte p{dst, ox, oy};
    const ColoresMuro k = colores_muro(nivel_);
    const std::string_view tipo = TEMAS[obtener_tema(nivel_)].tipo;
    fondo(p, k.fondo, w_, h_);
    // Each line is 2 wide: a line at y covers rows y and y + 1 (columns x and x + 1 if upright).
    if (tipo == "piedra") {
        pintar_motas(dst, ox, oy);
    } else if (tipo == "ladrillo") {
        for (int y = primero(TILE_SIZE / 2, p.oy - 1); y < h_ && y <= p.y1(); y += TILE_SIZE / 2)
            p.linea(k.sombra, 0, y, w_, y);
    } else if (tipo == "tronco") {
        for (int x = primero(6, p.ox - 1); x < w_ && x <= p.x1(); x += 6)
            p.linea(con_tono(k.fondo, vetas_[size_t(x / 6)]), x, 0, x, h_);
    } else if (tipo == "madera") {
        for (int y = primero(5, p.oy - 1); y < h_ && y <= p.y1(); y += 5)
            p.linea(con_tono(k.fondo, vetas_[size_t(y / 5)]), 0, y, w_, y);
    } else if (tipo == "hospital") {
        // A red cross centred 1.5 squares into every 5x5 squares; it reaches from 1 to 2 squares in.
        const Color rojo(200, 0, 0);
        const int grosor = TILE_SIZE / 3, paso = TILE_SIZE * 5;
        for (int x = primero(paso, p.ox - 2 * TILE_SIZE - 1); x < w_ && x <= p.x1(); x += paso)
            for (int y = primero(paso, p.oy - 2 * TILE_SIZE - 1); y < h_ && y <= p.y1(); y += paso) {
                double cx = x + TILE_SIZE * 1.5 - ox, cy = y + TILE_SIZE * 1.5 - oy;
                draw_rect(dst, rojo, RectF(cx - grosor / 2, cy - TILE_SIZE / 2, grosor, TILE_SIZE));
                draw_rect(dst, rojo, RectF(cx - TILE_SIZE / 2, cy - grosor / 2, TILE_SIZE, grosor));
            }
    }
    bisel(p, k, w_, h_);
}

void generar_textura_suelo(int nivel) {
    TexturaSuelo suelo;
    tiradas_seguidas([&](TiradasSeguidas& t) { suelo = TexturaSuelo(nivel, texture_suelo.w(), texture_suelo.h(), t); });
    suelo.pintar(texture_suelo, 0, 0);
}

void generar_textura_muro(int nivel) {
    TexturaMuro muro;
    tiradas_seguidas([&](TiradasSeguidas& t) { muro = TexturaMuro(nivel, texture_muro.w(), texture_muro.h(), t); });
    if (!muro.con_textura()) {
        texture_muro = Surface::with_alpha(1, 1);  // the transparent stand-in
        return;
    }
    muro.pintar(texture_muro, 0, 0);
}

void liberar_texturas() {
    texture_suelo = Surface();
    texture_muro = Surface();
}
