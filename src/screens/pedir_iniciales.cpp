// Three letters in a framed panel centred on the display, the edited one in gold. Fonts and the
// panel size follow the display height over SCREEN_H; the tops inside the panel, its corner
// radius and its frame width do not.
#include "screens/pedir_iniciales.h"
#include "display/ventana.h"
#include "modelo/estado.h"
#include "modelo/recursos.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/events.h"
#include "platform/numeric.h"
#include "platform/salida.h"
#include "platform/text.h"

namespace {

constexpr Color ORO{255, 200, 50};
constexpr Color GRIS_LETRA{200, 200, 200};
constexpr Color FONDO_PANEL{20, 20, 25, 230};
constexpr int radio_panel = 20, borde_panel = 3;
constexpr int y_mensaje = 30, y_letras = 140;

struct Entrada {
    std::string letras = "AAA";
    int pos = 0;
    bool esperando = true;

    void mover(int paso) { pos = floormod(pos + paso, 3); }
    void cambiar(int paso) {
        char& c = letras[size_t(pos)];
        c = static_cast<char>(floormod(c - 'A' + paso, 26) + 'A');
    }

    // One event of a batch. A confirming event leaves the rest of its batch to be handled.
    void manejar(const Event& e) {
        switch (e.type) {
        case EventType::Quit: salir(0);
        case EventType::KeyDown:
            switch (e.key) {
            case KEY_LEFT: mover(-1); break;
            case KEY_RIGHT: mover(1); break;
            case KEY_UP: cambiar(1); break;
            case KEY_DOWN: cambiar(-1); break;
            case KEY_RETURN:
            case KEY_SPACE: esperando = false; break;
            default: break;
            }
            break;
        case EventType::JoyHat:
            if (e.hat_x == -1) mover(-1);
            if (e.hat_x == 1) mover(1);
            if (e.hat_y == 1) cambiar(1);
            if (e.hat_y == -1) cambiar(-1);
            break;
        case EventType::JoyButtonDown:
            switch (e.button) {
            case 13: mover(-1); break;
            case 14: mover(1); break;
            case 11: cambiar(1); break;
            case 12: cambiar(-1); break;
            default: esperando = false; break;
            }
            break;
        case EventType::JoyAxis:
            if (e.axis == 0 && e.value < -0.5) mover(-1);
            if (e.axis == 0 && e.value > 0.5) mover(1);
            if (e.axis == 1 && e.value < -0.5) cambiar(1);
            if (e.axis == 1 && e.value > 0.5) cambiar(-1);
            break;
        default: break;
        }
    }
};

}  // namespace

std::string pedir_iniciales(bool es_record) {
    Entrada entrada;
    Surface& pantalla = pantalla_actual();
    const int sw = pantalla.w(), sh = pantalla.h();
    const double scale = double(sh) / SCREEN_H;
    auto escalado = [scale](int k) { return static_cast<int>(k * scale); };
    const std::string fichero = resource_path("FiraMono-regular.ttf");
    Font* font_ini = abrir_fuente(fichero, escalado(50));
    Font* font_msg = abrir_fuente(fichero, escalado(26));
    Font* font_go = abrir_fuente(fichero, escalado(72));
    (void)poll_events();  // what was pressed before the entry opened must not sign the record

    const int ancho = escalado(500), alto = escalado(300);
    const int vx = centrar(sw, ancho), vy = centrar(sh, alto);
    const int separacion = escalado(60);
    const int x_base = ancho / 2 - separacion;
    const int y_go = static_cast<int>(sh * 0.08);
    Surface rotulo;
    if (es_record) rotulo = render_text(font_go, "NUEVO RÉCORD", ORO);
    Surface ventana_vacia = Surface::with_alpha(ancho, alto);
    draw_rect(ventana_vacia, FONDO_PANEL, RectF(0, 0, ancho, alto), 0, radio_panel);
    draw_rect(ventana_vacia, ORO, RectF(0, 0, ancho, alto), borde_panel, radio_panel);
    const Surface mensaje = render_text(font_msg, "INTRODUCE TUS INICIALES", ORO);
    ventana_vacia.blit(mensaje, centrar(ancho, mensaje.w()), y_mensaje);

    // Black with the heading and the panel, drawn straight on the display; it changes only with
    // the letters or the cursor, and then only the panel is drawn again, over black.
    const Rect caja_rotulo{centrar(sw, rotulo.w()), y_go, rotulo.w(), rotulo.h()};
    const Rect caja_ventana{vx, vy, ancho, alto};
    // On a display too short to keep them apart the heading reaches into the panel's box.
    const bool rotulo_en_ventana = es_record && se_solapan(caja_rotulo, caja_ventana);
    uint64_t dibujada_en = 0;  // the display surface the picture lies on
    std::string letras_dibujadas;
    int pos_dibujada = -1;
    while (entrada.esperando) {
        clock_juego.tick(60);
        bool dibujado = false;
        if (pantalla.serie() != dibujada_en) {
            dibujado = true;
            pantalla.fill(NEGRO);
            if (es_record) pantalla.blit(rotulo, caja_rotulo.x, caja_rotulo.y);
            dibujada_en = pantalla.serie();
            pos_dibujada = -1;
        }
        if (entrada.letras != letras_dibujadas || entrada.pos != pos_dibujada) {
            Surface ventana = ventana_vacia.copy();
            for (int i = 0; i < 3; ++i) {
                const Color c = i == entrada.pos ? ORO : GRIS_LETRA;
                ventana.blit(render_text(font_ini, entrada.letras.substr(size_t(i), 1), c), x_base + i * separacion, y_letras);
            }
            pantalla.fill(NEGRO, caja_ventana);
            if (rotulo_en_ventana) {
                pantalla.fill(NEGRO, caja_rotulo);
                pantalla.blit(rotulo, caja_rotulo.x, caja_rotulo.y);
            }
            pantalla.blit(ventana, vx, vy);
            letras_dibujadas = entrada.letras;
            pos_dibujada = entrada.pos;
            dibujado = true;
        }
        mostrar_pantalla(dibujado);
        for (const Event& e : poll_events()) entrada.manejar(e);
    }
    return entrada.letras;
}
