// The level picture. A far level's picture would take gigabytes, so it is never made whole in
// play: it is painted in square blocks of LADO_BLOQUE cells as they come into view, from the
// level's random draws made once when it is built, and a bounded number of blocks is kept.
// A block holds exactly the pixels the whole picture has there.
#include "display/escenario.h"
#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>
#include "display/neon.h"
#include "display/rio.h"
#include "display/texturas.h"
#include "maze/nivel.h"
#include "maze/temas.h"
#include "modelo/config.h"

namespace {
constexpr int T = TILE_SIZE;
constexpr size_t kBloquesGuardados = 40;  // two views' worth and more: about 8 MB

// The square's outermost ring of pixels in black.
void marco(Surface& s, Rect r) {
    s.fill(NEGRO, Rect{r.x, r.y, r.w, 1});
    s.fill(NEGRO, Rect{r.x, r.y + r.h - 1, r.w, 1});
    s.fill(NEGRO, Rect{r.x, r.y, 1, r.h});
    s.fill(NEGRO, Rect{r.x + r.w - 1, r.y, 1, r.h});
}

// Copies the square of world cell (f, c) from src, whose pixel (0, 0) is world pixel (sx, sy),
// into dst, whose pixel (0, 0) is world pixel (ox, oy).
void copiar_celda(Surface& dst, int ox, int oy, const Surface& src, int sx, int sy, int f, int c) {
    dst.blit(src, c * T - ox, f * T - oy, Rect{c * T - sx, f * T - sy, T, T});
}

// A wall square of a textured theme: the wall texture's square inside a black frame.
void muro_con_marco(Surface& dst, int ox, int oy, const Surface& muro, int mx, int my, int f, int c) {
    copiar_celda(dst, ox, oy, muro, mx, my, f, c);
    marco(dst, Rect{c * T - ox, f * T - oy, T, T});
}

bool es_neon(int tema_id) { return std::string_view(TEMAS[tema_id].tipo) == "neon"; }

// The level readied last and the blocks of its picture painted so far.
struct Escenario {
    int tema_id = 0, filas = 0, cols = 0;
    Mapa mapa;
    TexturaSuelo suelo;
    TexturaMuro muro;
    std::vector<PiedrasRio> piedras;  // per cell, row by row: the river levels' wall tiles
    int bloques_x = 0, bloques_y = 0;

    struct Guardado {
        Surface s;
        int64_t bloque = -1;
        uint64_t uso = 0;
    };
    std::vector<Guardado> guardados;
    std::vector<int32_t> donde;  // per block, its index in guardados or -1
    uint64_t reloj = 0;

    int ancho() const { return cols * T; }
    int alto() const { return filas * T; }
    const Surface& bloque(int bx, int by);

private:
    void pintar(Surface& s, int bx, int by);
    void pintar_neon(Surface& s, int ox, int oy, int f0, int f1, int c0, int c1);
};

Escenario& escenario() {
    static Escenario e;
    return e;
}

// Scratch surfaces of block size, made once.
Surface& auxiliar(int i) {
    static Surface s[2];
    if (!s[i]) s[i] = Surface::opaque(PX_BLOQUE, PX_BLOQUE);
    return s[i];
}

const Surface& Escenario::bloque(int bx, int by) {
    const size_t b = size_t(by) * size_t(bloques_x) + size_t(bx);
    ++reloj;
    if (donde[b] >= 0) {
        guardados[size_t(donde[b])].uso = reloj;
        return guardados[size_t(donde[b])].s;
    }
    size_t i = guardados.size();
    if (i < kBloquesGuardados) {
        guardados.push_back(Guardado{Surface::opaque(PX_BLOQUE, PX_BLOQUE), -1, 0});
    } else {  // the block seen longest ago makes room
        i = size_t(std::min_element(guardados.begin(), guardados.end(),
                                    [](const Guardado& a, const Guardado& g) { return a.uso < g.uso; }) -
                   guardados.begin());
        donde[size_t(guardados[i].bloque)] = -1;
    }
    Guardado& g = guardados[i];
    pintar(g.s, bx, by);
    g.bloque = int64_t(b);
    g.uso = reloj;
    donde[b] = int32_t(i);
    return g.s;
}

void Escenario::pintar(Surface& s, int bx, int by) {
    const int ox = bx * PX_BLOQUE, oy = by * PX_BLOQUE;
    const int f0 = by * LADO_BLOQUE, f1 = std::min(filas, f0 + LADO_BLOQUE) - 1;
    const int c0 = bx * LADO_BLOQUE, c1 = std::min(cols, c0 + LADO_BLOQUE) - 1;
    if (es_neon(tema_id)) return pintar_neon(s, ox, oy, f0, f1, c0, c1);
    // Every square is covered: the floor texture under the whole block, then the wall squares.
    suelo.pintar(s, ox, oy);
    Surface& muros = auxiliar(0);
    bool muros_pintados = false;
    for (int f = f0; f <= f1; ++f)
        for (int c = c0; c <= c1; ++c) {
            if (mapa[size_t(f)][size_t(c)] == 0) continue;
            if (tema_id == TEMA_RIO) {
                static Surface tile = Surface::with_alpha(T, T);
                pintar_tile_rio(tile, piedras[size_t(f) * size_t(cols) + size_t(c)]);
                s.blit(tile, c * T - ox, f * T - oy);
                continue;
            }
            if (!muros_pintados) muro.pintar(muros, ox, oy);
            muros_pintados = true;
            muro_con_marco(s, ox, oy, muros, ox, oy, f, c);
        }
}

// Neon: black walls, and the glow of every corridor square within one square of the block, in
// the picture's row-by-row order; a later square's floor covers the glow spilt into it.
void Escenario::pintar_neon(Surface& s, int ox, int oy, int f0, int f1, int c0, int c1) {
    s.fill(NEGRO);
    Surface& pisos = auxiliar(0);
    suelo.pintar(pisos, ox, oy);
    for (int f = std::max(0, f0 - 1); f <= std::min(filas - 1, f1 + 1); ++f)
        for (int c = std::max(0, c0 - 1); c <= std::min(cols - 1, c1 + 1); ++c) {
            if (mapa[size_t(f)][size_t(c)] != 0) continue;
            if (f >= f0 && f <= f1 && c >= c0 && c <= c1) copiar_celda(s, ox, oy, pisos, ox, oy, f, c);
            dibujar_muro_neon(s, mapa, f, c, c * T - ox, f * T - oy);
        }
}
}  // namespace

void preparar_escenario(const Mapa& mapa, int nivel) {
    Escenario& e = escenario();
    surface_mapa = Surface();
    e = Escenario{};
    e.tema_id = obtener_tema(nivel);
    e.mapa = mapa;
    e.filas = int(mapa.size());
    e.cols = mapa.empty() ? 0 : int(mapa[0].size());
    tiradas_seguidas([&](TiradasSeguidas& t) {
        e.suelo = TexturaSuelo(nivel, e.ancho(), e.alto(), t);
        e.muro = TexturaMuro(nivel, e.ancho(), e.alto(), t);
        if (e.tema_id != TEMA_RIO) return;
        e.piedras.resize(size_t(e.filas) * size_t(e.cols));
        for (int f = 0; f < e.filas; ++f)
            for (int c = 0; c < e.cols; ++c)
                if (mapa[size_t(f)][size_t(c)] != 0) e.piedras[size_t(f) * size_t(e.cols) + size_t(c)] = tirar_piedras_rio(t);
    });
    e.bloques_x = (e.ancho() + PX_BLOQUE - 1) / PX_BLOQUE;
    e.bloques_y = (e.alto() + PX_BLOQUE - 1) / PX_BLOQUE;
    e.donde.assign(size_t(e.bloques_x) * size_t(e.bloques_y), -1);
}

void copiar_vista_mapa(Surface& dest, int x, int y) {
    if (!dest) return;
    Escenario& e = escenario();
    const bool entera = bool(surface_mapa);
    const int64_t W = entera ? surface_mapa.w() : e.ancho();  // 0 before any level
    const int64_t H = entera ? surface_mapa.h() : e.alto();
    const int64_t x1 = std::min<int64_t>(int64_t(x) + dest.w(), W), y1 = std::min<int64_t>(int64_t(y) + dest.h(), H);
    const int64_t x0 = std::max<int64_t>(x, 0), y0 = std::max<int64_t>(y, 0);
    if (x0 >= x1 || y0 >= y1) {
        dest.fill(NEGRO);
        return;
    }
    // Black only where the picture does not reach: the rest is covered next.
    const int ix0 = int(x0 - x), iy0 = int(y0 - y), ix1 = int(x1 - x), iy1 = int(y1 - y);
    dest.fill(NEGRO, Rect{0, 0, dest.w(), iy0});
    dest.fill(NEGRO, Rect{0, iy1, dest.w(), dest.h() - iy1});
    dest.fill(NEGRO, Rect{0, iy0, ix0, iy1 - iy0});
    dest.fill(NEGRO, Rect{ix1, iy0, dest.w() - ix1, iy1 - iy0});
    if (entera) {
        dest.blit(surface_mapa, double(-x), double(-y));
        return;
    }
    for (int64_t by = y0 / PX_BLOQUE; by * PX_BLOQUE < y1; ++by)
        for (int64_t bx = x0 / PX_BLOQUE; bx * PX_BLOQUE < x1; ++bx) {
            const Surface& b = e.bloque(int(bx), int(by));
            const int64_t bx0 = bx * PX_BLOQUE, by0 = by * PX_BLOQUE;
            const int64_t sx = std::max(x0, bx0), sy = std::max(y0, by0);
            const int64_t ex = std::min(x1, bx0 + PX_BLOQUE), ey = std::min(y1, by0 + PX_BLOQUE);
            dest.blit(b, double(sx - x), double(sy - y), Rect{int(sx - bx0), int(sy - by0), int(ex - sx), int(ey - sy)});
        }
}

void dibujar_escenario(const Mapa& mapa, int nivel) {
    if (mapa.empty() || mapa[0].empty()) {
        surface_mapa.fill(NEGRO);
        return;
    }
    const int rows = int(mapa.size()), cols = int(mapa[0].size());
    const int tema_id = obtener_tema(nivel);
    const bool neon = es_neon(tema_id);
    // Neon walls stay as cleared, glow reaching into them included; in the other themes every
    // square of the grid is covered, so only what lies beyond the grid needs the black.
    if (neon) {
        surface_mapa.fill(NEGRO);
    } else {
        const int gw = cols * T, gh = rows * T;
        surface_mapa.fill(NEGRO, Rect{gw, 0, std::max(0, surface_mapa.w() - gw), surface_mapa.h()});
        surface_mapa.fill(NEGRO, Rect{0, gh, gw, std::max(0, surface_mapa.h() - gh)});
    }
    for (int f = 0; f < rows; ++f)
        for (int c = 0; c < cols; ++c) {
            if (mapa[size_t(f)][size_t(c)] == 0) {
                copiar_celda(surface_mapa, 0, 0, texture_suelo, 0, 0, f, c);
                if (neon) dibujar_muro_neon(surface_mapa, mapa, f, c, c * T, f * T);
            } else if (tema_id == TEMA_RIO) {
                surface_mapa.blit(generar_tile_rio(), c * T, f * T);
            } else if (!neon) {
                muro_con_marco(surface_mapa, 0, 0, texture_muro, 0, 0, f, c);
            }
        }
}
