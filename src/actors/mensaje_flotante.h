#pragma once
// A short text that rises over the game view for 41 frames, fixed to the maze ("mundo") or to
// the view (any other placement, "central").
#include <memory>
#include <string>
#include <utility>
#include <vector>
#include "platform/color.h"
#include "platform/surface.h"
#include "platform/text.h"

class MensajeFlotante {
public:
    // x is the text's horizontal centre, y its top edge.
    MensajeFlotante(std::string texto, double x, double y, Color color = Color(255, 255, 0),
                    std::string modo = "mundo");
    void actualizar();
    void dibujar(Surface& surface, double off_x = 0, double off_y = 0);
    // Top-left corner at which dibujar puts the rendered text.
    std::pair<int, int> posicion(double off_x = 0, double off_y = 0);

    std::string texto;
    double x, y;
    Color color;
    int tiempo = 0;
    bool vivo = true;
    Font* font;  // "Nunito-Black.ttf" at 28, from the font cache
    std::string modo;

private:
    const Surface& renderizado();
    // Text, colour and font never change, so the line is rendered once and shared by copies.
    std::shared_ptr<const Surface> txt_;
};

// The live floating texts, in creation order.
inline std::vector<MensajeFlotante> MENSAJES;

// The main loop's pass: each text in order is advanced, drawn, and dropped once dead. Texts
// appended meanwhile wait for the next pass.
void pasar_mensajes(Surface& surface, double off_x, double off_y);
