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

// Where the entry lies on a display of sw x sh, with the fonts and pictures made for that size.
struct Disposicion {
    int sw = 0, sh = 0;
    Font* font_ini = nullptr;
    int separacion = 0, x_base = 0;
    Surface rotulo;         // the heading, made for a record only
    Surface ventana_vacia;  // the panel before its letters
    Rect caja_rotulo, caja_ventana;
    // On a display too short to keep them apart the heading reaches into the panel's box.
    bool rotulo_en_ventana = false;
};

Disposicion disponer(int sw, int sh, bool es_record) {
    Disposicion d;
    d.sw = sw;
    d.sh = sh;
    const double scale = double(sh) / SCREEN_H;
    auto escalado = [scale](int k) { return static_cast<int>(k * scale); };
    const std::string fichero = resource_path("FiraMono-regular.ttf");
    d.font_ini = abrir_fuente(fichero, escalado(50));
    Font* font_msg = abrir_fuente(fichero, escalado(26));
    Font* font_go = abrir_fuente(fichero, escalado(72));

    const int ancho = escalado(500), alto = escalado(300);
    d.separacion = escalado(60);
    d.x_base = ancho / 2 - d.separacion;
    const int y_go = static_cast<int>(sh * 0.08);
    if (es_record) d.rotulo = render_text(font_go, "NUEVO RÉCORD", ORO);
    d.ventana_vacia = Surface::with_alpha(ancho, alto);
    draw_rect(d.ventana_vacia, FONDO_PANEL, RectF(0, 0, ancho, alto), 0, radio_panel);
    draw_rect(d.ventana_vacia, ORO, RectF(0, 0, ancho, alto), borde_panel, radio_panel);
    const Surface mensaje = render_text(font_msg, "INTRODUCE TUS INICIALES", ORO);
    d.ventana_vacia.blit(mensaje, centrar(ancho, mensaje.w()), y_mensaje);

    d.caja_rotulo = Rect{centrar(sw, d.rotulo.w()), y_go, d.rotulo.w(), d.rotulo.h()};
    d.caja_ventana = Rect{centrar(sw, ancho), centrar(sh, alto), ancho, alto};
    d.rotulo_en_ventana = es_record && se_solapan(d.caja_rotulo, d.caja_ventana);
    return d;
}

}  // namespace

std::string pedir_iniciales(bool es_record) {
    Entrada entrada;
    const Surface& al_entrar = pantalla_actual();
    Disposicion d = disponer(al_entrar.w(), al_entrar.h(), es_record);
    (void)poll_events();  // what was pressed before the entry opened must not sign the record

    // Black with the heading and the panel, drawn straight on the display; it changes only with
    // the letters or the cursor, and then only the panel is drawn again, over black.
    uint64_t dibujada_en = 0;  // the display surface the picture lies on
    std::string letras_dibujadas;
    int pos_dibujada = -1;
    while (entrada.esperando) {
        clock_juego.tick(60);
        // A window resized since the last frame has a new display surface: the entry is laid out
        // for its size and drawn on it whole.
        Surface& pantalla = pantalla_actual();
        if (pantalla.w() != d.sw || pantalla.h() != d.sh) d = disponer(pantalla.w(), pantalla.h(), es_record);
        bool dibujado = false;
        if (pantalla.serie() != dibujada_en) {
            dibujado = true;
            pantalla.fill(NEGRO);
            if (es_record) pantalla.blit(d.rotulo, d.caja_rotulo.x, d.caja_rotulo.y);
            dibujada_en = pantalla.serie();
            pos_dibujada = -1;
        }
        if (entrada.letras != letras_dibujadas || entrada.pos != pos_dibujada) {
            Surface ventana = d.ventana_vacia.copy();
            for (int i = 0; i < 3; ++i) {
                const Color c = i == entrada.pos ? ORO : GRIS_LETRA;
                const Surface letra = render_text(d.font_ini, entrada.letras.substr(size_t(i), 1), c);
                ventana.blit(letra, d.x_base + i * d.separacion, y_letras);
            }
            pantalla.fill(NEGRO, d.caja_ventana);
            if (d.rotulo_en_ventana) {
                pantalla.fill(NEGRO, d.caja_rotulo);
                pantalla.blit(d.rotulo, d.caja_rotulo.x, d.caja_rotulo.y);
            }
            pantalla.blit(ventana, d.caja_ventana.x, d.caja_ventana.y);
            letras_dibujadas = entrada.letras;
            pos_dibujada = entrada.pos;
            dibujado = true;
        }
        mostrar_pantalla(dibujado);
        for (const Event& e : poll_events()) entrada.manejar(e);
    }
    return entrada.letras;
}
