// The end of a cycle of 40 levels. Sizes follow the display height over 576; every text is
// centred on the display, none on the panel.
#include "screens/pantalla_mensaje_enhorabuena.h"
#include <array>
#include <string>
#include "display/ventana.h"
#include "modelo/recursos.h"
#include "platform/events.h"
#include "platform/text.h"
#include "screens/fundido.h"

namespace {

constexpr double base_h = 576;
constexpr Color AMARILLO{255, 255, 0};
constexpr Color GRIS_TEXTO{220, 220, 220};
constexpr Color FONDO_PANEL{20, 20, 20, 180};

const std::array<std::string, 3> textos{
    "Has completado un ciclo entero de aventura.",
    "Orbela está orgullosa. Bastio también.",
    "Prepárate para un nuevo desafío…",
};

// Asked about each event from the first frame on, so a press can close the screen before the fade
// has finished. Other keys, Escape among them, fall to false, as do releases and motion. A window
// close never gets here: mostrar_con_fundido handles it first.
bool confirma(const Event& e) {
    switch (e.type) {
    case EventType::KeyDown: return e.key == KEY_RETURN || e.key == KEY_KP_ENTER || e.key == KEY_SPACE;
    case EventType::JoyButtonDown:
    case EventType::MouseButtonDown: return true;
    default: return false;
    }
}

// The picture never changes while the screen is up: composed once for each display size.
Surface cuadro_enhorabuena(int nivel, int sw, int sh) {
    const double scale = sh / base_h;
    // Cuts toward zero: on a display 720 high the scale is 1.25 and escalado(25) gives 31, not
    // 31.25.
    auto escalado = [scale](int k) { return static_cast<int>(k * scale); };

    const std::string fichero = resource_path("FiraMono-regular.ttf");
    Font* font_titulo = abrir_fuente(fichero, escalado(40));
    Font* font_label = abrir_fuente(fichero, escalado(22));
    Font* font_cont = abrir_fuente(fichero, escalado(20));

    const Surface t1 = render_text(font_titulo, "¡ENHORABUENA!", AMARILLO);
    const Surface t2 = render_text(font_titulo, "¡HAS SUPERADO EL NIVEL " + std::to_string(nivel) + "!", AMARILLO);

    // Positions taken from fractions of the display: at 1024 x 576 the panel is 768 x 259 with its
    // corner at (128, 161), which puts the prompt at 161 + 259 + 30 = 450.
    const int titulo_y = static_cast<int>(sh * 0.1);
    const int panel_w = static_cast<int>(sw * 0.75);
    const int panel_h = static_cast<int>(sh * 0.45);
    Surface panel = Surface::with_alpha(panel_w, panel_h);
    panel.fill(FONDO_PANEL);
    const int px = (sw - panel_w) / 2;
    const int py = static_cast<int>(sh * 0.28);

    // Its size must match that of textos, since one index runs over both.
    std::array<Surface, 3> superficies_texto;
    for (size_t i = 0; i < textos.size(); ++i) superficies_texto[i] = render_text(font_label, textos[i], GRIS_TEXTO);
    const Surface t_cont = render_text(font_cont, "PULSA PARA CONTINUAR", GRIS_CLARO);

    // Placed by the rendered height of the first line, so the two title lines stay apart at every
    // font size.
    const int t2_y = titulo_y + t1.h() + escalado(5);
    const int espacio = escalado(25);
    const int texto_y = py + static_cast<int>(panel_h * 0.15);
    const int cont_y = py + panel_h + escalado(30);

    Surface cuadro = Surface::opaque(sw, sh);
    cuadro.blit(t1, centrar(sw, t1.w()), titulo_y);
    cuadro.blit(t2, centrar(sw, t2.w()), t2_y);
    // The panel goes down before its lines; laid after them, its translucent fill would dim the
    // text.
    cuadro.blit(panel, px, py);
    int y_text = texto_y;
    for (const Surface& s : superficies_texto) {
        cuadro.blit(s, centrar(sw, s.w()), y_text);
        // Each line starts below the real height of the one before; nothing here holds the stack
        // inside the panel.
        y_text += s.h() + espacio;
    }
    cuadro.blit(t_cont, centrar(sw, t_cont.w()), cont_y);
    return cuadro;
}

}  // namespace

void pantalla_mensaje_enhorabuena(int nivel) {
    mostrar_con_fundido([nivel](int sw, int sh) { return cuadro_enhorabuena(nivel, sw, sh); }, confirma);
}
