/*
 * Composes the picture of a frame from the shared game state. The camera turns the collector's
 * position into the offset off_x, off_y, which the view then subtracts from world positions, so it
 * has to be updated before the view is drawn. The view is painted back to front into surface_game,
 * and the panel goes separately into surface_hud. Texts and the panel are kept in static surfaces
 * and rendered again only when their content changes. A collector must exist for all three steps.
 */
#include "core/vista.h"
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include "actors/conejo.h"
#include "actors/mensaje_flotante.h"
#include "actors/nota_musical.h"
#include "actors/rata.h"
#include "actors/recogedor.h"
#include "display/escenario.h"
#include "display/ventana.h"
#include "maze/mapa.h"
#include "maze/nivel.h"
#include "modelo/celdas_cerca.h"
#include "modelo/config.h"
#include "modelo/estado.h"
#include "modelo/highscores.h"
#include "modelo/recursos.h"
#include "platform/draw.h"
#include "platform/text.h"

namespace {
void dibujar_lineas_siembra(Surface& s) {
    // The two lines never change, so they are outlined once.
    static Surface linea1, linea2;
    if (!linea1) linea1 = texto_con_borde("TRUSQUELO ZURRIBANDO", font_grande, Color(255, 255, 0), Color(0, 0, 0));
    if (!linea2) linea2 = texto_con_borde("Please, wait...", font_mediana, Color(255, 255, 255), Color(0, 0, 0));
    const int alpha = alpha_parpadeo(t_parpadeo);
    linea1.set_alpha(uint8_t(alpha));
    linea2.set_alpha(uint8_t(alpha));
    const int x1 = GAME_W / 2 - linea1.w() / 2;
    // The first line ends exactly at mid-height and the second starts 10 pixels below it, whatever
    // the font heights are.
    const int y1 = GAME_H / 2 - linea1.h();
    const int x2 = GAME_W / 2 - linea2.w() / 2;
    const int y2 = y1 + linea1.h() + 10;
    s.blit(linea1, x1, y1);
    s.blit(linea2, x2, y2);
}

void segmento(Surface& s, Color c, PointF a, PointF b, int w) { draw_lines(s, c, false, {a, b}, w); }

// One row of the panel: its label never changes and its number seldom does, so each is
// rendered again only when it changes.
struct FilaPanel {
    explicit FilaPanel(const char* e) : etiqueta(e) {}
    const char* etiqueta;
    Surface titulo;
    int valor = 0;
    Surface numero;
};

void fila(Surface& s, int& cursor, FilaPanel& f, int valor) {
    constexpr int margin_x = 12, esp_titulo = 18, esp_bloque = 32;
    if (!f.titulo) f.titulo = render_text(abrir_fuente(resource_path("FiraMono-regular.ttf"), 14), f.etiqueta, GRIS_CLARO);
    // The test for a missing surface matters for a first value of 0, which equals the initial
    // valor and would otherwise leave the number unrendered.
    if (!f.numero || f.valor != valor) {
        f.numero = render_text(abrir_fuente(resource_path("ShareTechMono-regular.ttf"), 20), std::to_string(valor),
                               Color(255, 255, 0));
        f.valor = valor;
    }
    s.blit(f.titulo, margin_x, cursor);
    cursor += esp_titulo;
    // The number is aligned to the right by its own width. A row takes 18 + 32 = 50 pixels, so
    // from a cursor of 16 the labels stand at 16, 66, 116 and 166.
    s.blit(f.numero, HUD_W - margin_x - f.numero.w(), cursor);
    cursor += esp_bloque;
}
}  // namespace

void actualizar_camara() {
    // For a maze 2000 pixels wide, a view of 800 and a collector at 1900, the centred offset 1500
    // is cut to 1200. A maze of 600 gives a limit of -200, and the outer max turns it into 0.
    off_x = std::max(0.0, std::min(recogedor->x - ANCHO_VISIBLE / 2, double(COLS * TILE_SIZE - ANCHO_VISIBLE)));
    off_y = std::max(0.0, std::min(recogedor->y - ALTO_VISIBLE / 2, double(FILAS * TILE_SIZE - ALTO_VISIBLE)));
}

// The sine is moved from -1..1 to 0..1 before scaling, so t = 0 gives 127 (127.5 cut down). One
// blink lasts 2π/3, about 2.09 units of t.
int alpha_parpadeo(double t) { return int((std::sin(3 * t) * 0.5 + 0.5) * 255); }

int mejor_puntuacion() {
    const int score = recogedor ? recogedor->score : 0;
    if (HIGHSCORES.empty()) return score;
    // Only the front entry is compared, so the table has to be kept with its best score first.
    return std::max(HIGHSCORES.front().puntos, score);
}

void dibujar_cagadas(Surface& s) {
    // A dropping at most 4 pixels beyond the view still shows; only the cells near it are looked at.
    int f0, f1, c0, c1;
    // The limits match the test below. A centre is 16 pixels into its cell and may lie 4 beyond
    // the view, and cutting to int lets in almost one more: 16 + 5 = 21 before the near edge, 5 -
    // 16 = -11 at the far edge.
    if (!rango_celdas((off_y - 21) / TILE_SIZE, (off_y + s.h() - 11) / TILE_SIZE, f0, f1) ||
        !rango_celdas((off_x - 21) / TILE_SIZE, (off_x + s.w() - 11) / TILE_SIZE, c0, c1))
        return;
    por_celdas_en(cagadas, f0, f1, c0, c1, [&](const Celda& k) {
        const int x = int(k.c * TILE_SIZE + 16 - off_x), y = int(k.f * TILE_SIZE + 16 - off_y);
        if (x < -4 || y < -4 || x > s.w() + 4 || y > s.h() + 4) return false;  // wholly out of view
        draw_circle(s, MARRON, PointF(x, y), 4);
        // False keeps the walk going to the next dropping; recoger returns true to stop it.
        return false;
    });
}

void dibujar_zanahoria(Surface& s, double zx, double zy) {
    constexpr int ancho = 11, alto = 24, borde = 1;
    const Color cuerpo(255, 140, 0), contorno(120, 80, 0), hoja(20, 120, 20), brillo(255, 200, 50);
    // Integer halves keep the body symmetric: 11 / 2 is 5, so the top edge runs from zx - 5 to zx
    // + 5, with the tip 24 below.
    const std::vector<PointF> tri{{zx - ancho / 2, zy}, {zx + ancho / 2, zy}, {zx, zy + alto}};
    draw_polygon(s, cuerpo, tri);
    draw_polygon(s, contorno, tri, borde);
    segmento(s, hoja, {zx, zy - 1}, {zx - 10, zy - 12}, borde);
    segmento(s, hoja, {zx, zy - 1}, {zx + 10, zy - 12}, borde);
    segmento(s, hoja, {zx, zy - 1}, {zx, zy - 13}, borde);
    segmento(s, brillo, {zx - ancho / 4, zy + int(0.25 * alto)}, {zx - ancho / 6, zy + int(0.45 * alto)}, 3);
    segmento(s, contorno, {zx - 3, zy + 0.35 * alto}, {zx + 3, zy + 0.35 * alto}, borde);
    segmento(s, contorno, {zx - 2, zy + 0.55 * alto}, {zx + 2, zy + 0.55 * alto}, borde);
}

void dibujar_vista() {
    Surface& s = surface_game;
    // This covers the whole surface, black beyond the maze included, so the last frame needs no
    // clearing. Whatever is drawn later lies on top.
    copiar_vista_mapa(s, int(off_x), int(off_y));
    if (ES_BONUS) dibujar_barrido_bonus(s, off_x, off_y);
    dibujar_cagadas(s);
    if (zanahoria_activa && zanahoria_pos) dibujar_zanahoria(s, zanahoria_pos->x - off_x, zanahoria_pos->y - off_y);
    if (estado == "SEMBRANDO") {
        conejo->draw(s, off_x, off_y);
        dibujar_lineas_siembra(s);
    } else if (estado == "BERSERKER") {
        conejo->draw(s, off_x, off_y);
    }
    for (const Rata& r : ratas) r.draw(s, off_x, off_y);
    recogedor->draw(s, off_x, off_y);
    dibujar_notas(s);
    pasar_mensajes(s, off_x, off_y);
}

void dibujar_panel() {
    // The panel changes only with its four numbers: drawn again only then, copied otherwise
    // (surface_hud itself may have been painted over since, by the death animation).
    static Surface panel;
    static std::array<int, 4> dibujados{};
    const std::array<int, 4> valores{mejor_puntuacion(), recogedor->score, nivel, recogedor->vidas};
    // The missing panel has to be tested too, since dibujados starts as four zeros and could match
    // the first values.
    if (!panel || valores != dibujados) {
        if (!panel) panel = Surface::opaque(HUD_W, GAME_H);
        panel.fill(Color(20, 20, 20));
        draw_rect(panel, Color(0, 0, 0, 120), RectF{4, 4, HUD_W - 4, GAME_H - 4}, 0, 8);
        draw_rect(panel, Color(255, 255, 0), RectF{0, 0, HUD_W, GAME_H}, 3, 8);
        static FilaPanel filas[] = {FilaPanel("MEJOR"), FilaPanel("PUNTOS"), FilaPanel("NIVEL"), FilaPanel("VIDAS")};
        int cursor = 16;
        // Labels and values are paired by index, so filas and valores must keep the same order.
        for (size_t i = 0; i < std::size(filas); ++i) fila(panel, cursor, filas[i], valores[i]);
        dibujados = valores;
    }
    surface_hud.blit(panel, 0, 0);
}
