/*
 * Ages and lifts each text, and draws it from a picture made on first use. pasar_mensajes drives
 * both steps and sweeps out the dead texts only after the whole list is drawn.
 */
#include "actors/mensaje_flotante.h"
#include "modelo/recursos.h"

MensajeFlotante::MensajeFlotante(std::string texto_, double x_, double y_, Color color_, std::string modo_)
    : texto(std::move(texto_)), x(x_), y(y_), color(color_),
      font(abrir_fuente(resource_path("Nunito-Black.ttf"), 28)), modo(std::move(modo_)) {}

void MensajeFlotante::actualizar() {
    tiempo += 1;
    y -= 1.2;
    // Falls at update 41, after a rise of 49.2 pixels; that last position is still drawn, since
    // the sweep comes later.
    if (tiempo > 40) vivo = false;
}

const Surface& MensajeFlotante::renderizado() {
    if (!txt_) txt_ = std::make_shared<const Surface>(render_text(font, texto, color));
    return *txt_;
}

std::pair<int, int> MensajeFlotante::posicion(double off_x, double off_y) {
    // Whole-number half: a text 101 pixels wide is shifted left by 50.
    const int media = renderizado().w() / 2;
    if (modo == "mundo") return {to_pixel(x - off_x - media), to_pixel(y - off_y)};
    return {to_pixel(x - media), to_pixel(y)};
}

void MensajeFlotante::dibujar(Surface& surface, double off_x, double off_y) {
    const auto [px, py] = posicion(off_x, off_y);
    surface.blit(renderizado(), px, py);
}

void pasar_mensajes(Surface& surface, double off_x, double off_y) {
    const size_t n = MENSAJES.size();
    for (size_t i = 0; i < n; ++i) {
        MENSAJES[i].actualizar();
        MENSAJES[i].dibujar(surface, off_x, off_y);
    }
    std::erase_if(MENSAJES, [](const MensajeFlotante& m) { return !m.vivo; });
}
