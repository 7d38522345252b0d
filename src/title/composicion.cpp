/*
 * Draws the title's text over a canvas. The constructor renders every line once; dibujar then only
 * moves the letters and changes the prompt's alpha, both from the same clock. The positions are
 * computed from the rendered sizes, so they hold only once the constructor has finished.
 */
#include "title/composicion.h"
#include <cmath>
#include "display/ventana.h"
#include "modelo/recursos.h"

namespace {
constexpr Color BLANCO{255, 255, 255};
constexpr Color AMARILLO{255, 255, 0};
constexpr Color NEGRO_BORDE{0, 0, 0};
}  // namespace

// Each letter lags 0.4 radians behind its neighbour, so one wave spans about 16 letters and
// repeats every 2.1 s or so. The cast truncates toward zero: 5.99 gives 5.
int offset_letra(double t, int i) { return int(std::sin(t * 3 + i * 0.4) * 6); }

// Maps the sine from [-1, 1] to [0, 255]; at t = 0 it gives 127.
int alpha_mensaje(double t) { return int((std::sin(t * 3) * 0.5 + 0.5) * 255); }

LetreroTitulo::LetreroTitulo()
    : font_titulo(abrir_fuente(resource_path("Nunito-Black.ttf"), 64)),
      font_menu(abrir_fuente(resource_path("FiraMono-regular.ttf"), 32)),
      font_sub(abrir_fuente(resource_path("FiraMono-regular.ttf"), 28)),
      font_copy(abrir_fuente(resource_path("FiraMono-regular.ttf"), 20)) {
    subtitulo_surf = render_text(font_sub, CREDITO_TITULO, BLANCO);
    copyright_surf = texto_con_borde(COPYRIGHT_TITULO, font_copy, BLANCO, NEGRO_BORDE);
    // Split by code point, since a letter such as "Ó" takes two bytes in UTF-8.
    for (const std::string& letra : utf8_letras(TITULO_JUEGO)) {
        letras_surf.push_back(texto_con_borde(letra, font_titulo, AMARILLO, NEGRO_BORDE));
        ancho_total += letras_surf.back().w();
    }
    msg_surf = render_text(font_menu, MENSAJE_TITULO, AMARILLO);
}

int LetreroTitulo::titulo_y() const { return int(SCREEN_H * 0.12); }
int LetreroTitulo::subtitulo_y() const { return titulo_y() + font_height(font_titulo) + 4; }
int LetreroTitulo::msg_y() const { return int(SCREEN_H * 0.72); }
int LetreroTitulo::copy_y() const { return SCREEN_H - copyright_surf.h() - 20; }
int LetreroTitulo::titulo_x() const { return centrar(SCREEN_W, ancho_total); }

void LetreroTitulo::dibujar(Surface& canvas, double t_global) {
    int x = titulo_x();
    const int y = titulo_y();
    for (size_t i = 0; i < letras_surf.size(); ++i) {
        canvas.blit(letras_surf[i], x, y + offset_letra(t_global, int(i)));
        // Advances by the same widths summed in ancho_total, which keeps the row centred.
        x += letras_surf[i].w();
    }
    canvas.blit(subtitulo_surf, centrar(SCREEN_W, subtitulo_surf.w()), subtitulo_y());
    msg_surf.set_alpha(uint8_t(alpha_mensaje(t_global)));
    canvas.blit(msg_surf, centrar(SCREEN_W, msg_surf.w()), msg_y());
    canvas.blit(copyright_surf, centrar(SCREEN_W, copyright_surf.w()), copy_y());
}

void escalar_a_pantalla(const Surface& canvas, Surface& pantalla) { smooth_scale_into(canvas, pantalla); }
