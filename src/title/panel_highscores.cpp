/*
 * Renders the score table HIGHSCORES into a panel surface of its own, then lays it centred on the
 * display. dibujar_highscores_overlay builds the panel at each call, while PanelHighscores keeps
 * it between frames and rebuilds it when something it depends on has changed. Both place it
 * through lugar_panel, so they agree on the position.
 */
#include "title/panel_highscores.h"
#include <algorithm>
#include <cstdio>
#include "display/ventana.h"
#include "modelo/config.h"
#include "modelo/recursos.h"
#include "platform/draw.h"
#include "platform/numeric.h"
#include "platform/text.h"

namespace {
constexpr Color FONDO_PANEL{20, 20, 25, 230};
constexpr Color ORO{255, 200, 50};
constexpr Color TEXTO_FILA{230, 230, 230};
constexpr Color TEXTO_VACIO{180, 180, 180};
constexpr int RADIO = 20, MARCO = 4, TITULO_Y = 20, PRIMERA_FILA_Y = 100;

// formato must hold exactly one int conversion. The formats used here fit the buffer for any int.
std::string con_formato(const char* formato, int n) {
    char buf[32];
    std::snprintf(buf, sizeof buf, formato, n);
    return buf;
}
}  // namespace

// The padding right-aligns the numbers in a fixed-width font: i = 0 with 1250 points gives " 1."
// and "    1250".
std::array<std::string, 5> textos_fila(int i, const Highscore& h) {
    return {con_formato("%2d.", i + 1), h.iniciales, con_formato("%8d", h.puntos),
            con_formato("NVL %3d", h.nivel), h.difi};
}

namespace {
Rect lugar_panel(int sw, int sh, int panel_w, int panel_h) {
    return Rect{centrar(sw, panel_w), centrar(sh, panel_h), panel_w, panel_h};
}
}  // namespace

Surface hacer_panel_highscores(int sh) {
    const double scale = double(sh) / SCREEN_H;
    // Sizes follow the height alone and are truncated. On a surface 1.5 times SCREEN_H high the
    // panel is 900 x 630 and the row step 48.
    auto escalado = [scale](int v) { return int(v * scale); };
    const int panel_w = escalado(600), panel_h = escalado(420);

    Surface panel = Surface::with_alpha(panel_w, panel_h);
    draw_rect(panel, FONDO_PANEL, RectF(0, 0, panel_w, panel_h), 0, RADIO);
    draw_rect(panel, ORO, RectF(0, 0, panel_w, panel_h), MARCO, RADIO);

    // The floor of 1 keeps the font size from reaching 0 on a very small surface.
    Font* font_menu = abrir_fuente(resource_path("FiraMono-regular.ttf"), std::max(1, escalado(38)));
    Font* font_linea = abrir_fuente(resource_path("ShareTechMono-regular.ttf"), std::max(1, escalado(28)));
    const Surface titulo = render_text(font_menu, "MEJORES PUNTUACIONES", ORO);
    panel.blit(titulo, centrar(panel_w, titulo.w()), TITULO_Y);

    const int columnas[5] = {escalado(30), escalado(100), escalado(150), escalado(290), escalado(410)};
    int y = PRIMERA_FILA_Y;
    if (HIGHSCORES.empty()) {
        const Surface texto = render_text(font_linea, "No hay registros aún", TEXTO_VACIO);
        panel.blit(texto, centrar(panel_w, texto.w()), y);
    }
    // Rows keep the table's order. At scale 1 the tenth starts at 100 + 9 · 32 = 388, inside the
    // 420 px panel.
    for (size_t i = 0; i < HIGHSCORES.size() && i < size_t(MAX_HIGHSCORES); ++i) {
        const auto textos = textos_fila(int(i), HIGHSCORES[i]);
        for (size_t k = 0; k < textos.size(); ++k) panel.blit(render_text(font_linea, textos[k], TEXTO_FILA), columnas[k], y);
        y += escalado(32);
    }
    return panel;
}

void dibujar_highscores_overlay(Surface& surface) {
    const Surface panel = hacer_panel_highscores(surface.h());
    const Rect r = lugar_panel(surface.w(), surface.h(), panel.w(), panel.h());
    surface.blit(panel, r.x, r.y);
}

void PanelHighscores::dibujar(Surface& surface) {
    // SCREEN_H counts because the scale divides by it, and tabla_ is compared by content, so an
    // edited score also triggers a rebuild. The saved values must be updated with the panel, or it
    // would be rebuilt on every frame.
    if (!panel_ || sw_ != surface.w() || sh_ != surface.h() || screen_h_ != SCREEN_H || tabla_ != HIGHSCORES) {
        sw_ = surface.w();
        sh_ = surface.h();
        screen_h_ = SCREEN_H;
        tabla_ = HIGHSCORES;
        panel_ = hacer_panel_highscores(sh_);
    }
    const Rect r = lugar_panel(sw_, sh_, panel_.w(), panel_.h());
    surface.blit(panel_, r.x, r.y);
}
