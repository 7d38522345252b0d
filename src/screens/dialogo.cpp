#include "screens/dialogo.h"
#include <algorithm>
#include "display/ventana.h"
#include "modelo/recursos.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/events.h"
#include "platform/numeric.h"
#include "platform/reposo.h"
#include "platform/salida.h"
#include "platform/text.h"

namespace {

constexpr Color AMARILLO{255, 255, 0};
constexpr Color FONDO_PANEL{0, 0, 0, 220};
constexpr Color GRIS_OPCION{220, 220, 220};
constexpr Color TRANSPARENTE{0, 0, 0, 0};

// Every button number takes the highlighted option, so a dialog with this handler cannot be
// cancelled from a controller button.
Accion cualquier_boton(int) { return Accion::Confirmar; }
// The exit confirmation: button 0 answers like Return, button 1 like Escape, the others nothing.
Accion botones_salida(int boton) {
    return boton == 0 ? Accion::Confirmar : boton == 1 ? Accion::Volver : Accion::Nada;
}

// Truncates toward zero, so each size is rounded on its own: 3 at a scale of 0.5 gives 1.
int escalar(int v, double scale) { return static_cast<int>(v * scale); }

// Bounding box of both: {10, 10, 20, 20} with {25, 5, 10, 10} gives {10, 5, 25, 25}. Only an empty
// `a` is skipped; an empty `b` still stretches the box to its corner.
Rect unir(Rect a, Rect b) {
    if (a.w <= 0 || a.h <= 0) return b;
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

// The texts of one opening: the title, and each option in both of its colours.
struct Textos {
    Surface titulo;
    std::vector<Surface> normal, resaltada;
};

// Both colours are rendered once per opening, so moving the highlight only picks another surface.
// Both vectors keep the order of d.opciones, because dibujar indexes them with the option's
// number.
Textos preparar_textos(const Dialogo& d, const DisposicionDialogo& k) {
    Font* font_titulo = abrir_fuente(resource_path("Nunito-Black.ttf"), k.titulo_pt);
    Font* font_menu = abrir_fuente(resource_path("FiraMono-regular.ttf"), k.opcion_pt);
    Textos t;
    t.titulo = render_text(font_titulo, d.titulo, AMARILLO);
    for (const std::string& o : d.opciones) {
        t.normal.push_back(render_text(font_menu, o, GRIS_OPCION));
        t.resaltada.push_back(render_text(font_menu, o, AMARILLO));
    }
    return t;
}

// Draws the dialog into the transparent working surface; returns the rectangle it touched.
Rect dibujar(Surface& trabajo, const Dialogo& d, const Textos& t, int seleccion, double scale) {
    const int sw = trabajo.w();
    const DisposicionDialogo k = disponer_dialogo(d, sw, trabajo.h(), scale);
    // The frame is a larger shape under the panel, showing by k.borde on each side; drawn after
    // the panel, it would cover it.
    draw_rect(trabajo, AMARILLO, RectF(k.marco.x, k.marco.y, k.marco.w, k.marco.h), 0, k.radio_marco);
    draw_rect(trabajo, FONDO_PANEL, RectF(k.panel.x, k.panel.y, k.panel.w, k.panel.h), 0, k.radio_panel);
    Rect tocado = k.marco;
    // Centres on the whole surface, not on the panel, and widens `tocado` so that a text broader
    // than the frame is still blended and later erased.
    auto poner = [&](const Surface& txt, int y) {
        const int x = centrar(sw, txt.w());
        trabajo.blit(txt, x, y);
        tocado = unir(tocado, Rect{x, y, txt.w(), txt.h()});
    };
    poner(t.titulo, k.titulo_y);
    for (size_t i = 0; i < d.opciones.size(); ++i)
        poner(int(i) == seleccion ? t.resaltada[i] : t.normal[i], k.opciones_y[i]);
    // Clipped to the surface because the result serves as a source rectangle and as the area to
    // clear; a box wholly outside ends with size 0, not a negative one.
    const int x0 = std::max(0, tocado.x), y0 = std::max(0, tocado.y);
    const int x1 = std::min(sw, tocado.x + tocado.w), y1 = std::min(trabajo.h(), tocado.y + tocado.h);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// Lays the working surface over the display, scaled to fit and centred; returns the part of
// the display it blended. Only the part that was drawn is blended: the rest is fully
// transparent and would leave the display as it is.
Rect superponer(Surface& pantalla, const Surface& trabajo, Rect tocado) {
    const Rect destino = encajar(trabajo.w(), trabajo.h(), pantalla.w(), pantalla.h());
    // At equal size the pixels are copied one to one, without the filter.
    if (destino.w == trabajo.w() && destino.h == trabajo.h()) {
        pantalla.blit(trabajo, destino.x + tocado.x, destino.y + tocado.y, tocado);
        return {destino.x + tocado.x, destino.y + tocado.y, tocado.w, tocado.h};
    }
    if (destino.w <= 0 || destino.h <= 0) return {};
    const Surface escalada = smooth_scale(trabajo, destino.w, destino.h);
    // With a factor of 1.5, a drawn span from 100 to 300 becomes 148 to 453: 150 less 2, and 450
    // plus 3 because the cast drops the fraction. Both ends are held inside the scaled surface.
    const double fx = double(destino.w) / trabajo.w(), fy = double(destino.h) / trabajo.h();
    // The bilinear filter reaches a pixel beyond the drawn edge.
    const int x0 = std::max(0, int(tocado.x * fx) - 2), y0 = std::max(0, int(tocado.y * fy) - 2);
    const int x1 = std::min(destino.w, int((tocado.x + tocado.w) * fx) + 3);
    const int y1 = std::min(destino.h, int((tocado.y + tocado.h) * fy) + 3);
    const Rect zona{x0, y0, x1 - x0, y1 - y0};
    pantalla.blit(escalada, destino.x + zona.x, destino.y + zona.y, zona);
    return {destino.x + zona.x, destino.y + zona.y, zona.w, zona.h};
}

// The highlight's move for one event: -1 up, +1 down, 0 none.
int movimiento(const Event& e) {
    switch (e.type) {
    case EventType::KeyDown:
        if (e.key == KEY_UP || e.key == KEY_W) return -1;
        if (e.key == KEY_DOWN || e.key == KEY_S) return 1;
        return 0;
    case EventType::JoyHat: return e.hat_y == 1 ? -1 : e.hat_y == -1 ? 1 : 0;
    // No earlier stick value is remembered, so each event beyond half deflection moves one more
    // step.
    case EventType::JoyAxis:
        if (e.axis != 1) return 0;
        return e.value < -0.5 ? -1 : e.value > 0.5 ? 1 : 0;
    default: return 0;
    }
}

// No event both moves the highlight and decides: the keys tested here differ from those in
// movimiento.
Accion accion(const Dialogo& d, const Event& e) {
    switch (e.type) {
    case EventType::Quit: return d.cierre;
    case EventType::KeyDown:
        if (e.key == KEY_RETURN || e.key == KEY_SPACE) return Accion::Confirmar;
        if (e.key == KEY_ESCAPE) return d.escape;
        return Accion::Nada;
    case EventType::JoyButtonDown: return d.boton(e.button);
    default: return Accion::Nada;
    }
}

}  // namespace

// pausa() reads option 0 as continuing, so the order of the labels matters.
const Dialogo DIALOGO_PAUSA{"PAUSA", {"CONTINUAR", "SALIR AL MENÚ"},
                            400, 220, 0, 60, 16, 100, 40,
                            Accion::Nada, Accion::Terminar, cualquier_boton};
const Dialogo DIALOGO_SALIDA{"¿SALIR DEL JUEGO?", {"SÍ, SALIR", "NO, VOLVER"},
                             520, 240, 20, 34, 28, 110, 48,
                             Accion::Volver, Accion::Cerrar, botones_salida};
// The options must stay in the order of TABLA_DIFICULTAD, since the chosen index selects the step;
// the chosen label is also what goes into MODO_RECORD.
const Dialogo DIALOGO_DIFICULTAD{"DIFICULTAD",
                                 {"MUY FÁCIL", "FÁCIL", "NORMAL", "DIFÍCIL", "MUY DIFÍCIL", "EXTREMO"},
                                 450, 360, 0, 60, 16, 110, 40,
                                 Accion::Volver, Accion::Terminar, cualquier_boton};

DisposicionDialogo disponer_dialogo(const Dialogo& d, int sw, int sh, double scale) {
    DisposicionDialogo k;
    const int panel_w = escalar(d.panel_w, scale), panel_h = escalar(d.panel_h, scale);
    const int panel_x = centrar(sw, panel_w);
    const int panel_y = centrar(sh, panel_h) + escalar(d.bajada, scale);
    k.borde = escalar(3, scale);
    k.titulo_pt = escalar(d.titulo_pt, scale);
    k.opcion_pt = escalar(26, scale);
    k.radio_marco = escalar(18, scale);
    // The inner radius is smaller so the two corners nest: 14 inside 18 at scale 1.
    k.radio_panel = k.radio_marco - escalar(4, scale);
    k.panel = {panel_x, panel_y, panel_w, panel_h};
    k.marco = {panel_x - k.borde, panel_y - k.borde, panel_w + 2 * k.borde, panel_h + 2 * k.borde};
    k.titulo_y = panel_y + escalar(d.titulo_dy, scale);
    // The step is truncated before it is multiplied, which keeps all gaps equal: 48 at a scale of
    // 0.9 gives 43 between every two options.
    for (size_t i = 0; i < d.opciones.size(); ++i)
        k.opciones_y.push_back(panel_y + escalar(d.opcion_dy, scale) + int(i) * escalar(d.paso, scale));
    return k;
}

// The smaller ratio wins, so the whole layout fits: 800 x 600 on 1600 x 900 scales by 1.5 to 1200
// x 900 at (200, 0). An empty layout returns an empty rectangle before the division.
Rect encajar(int w, int h, int real_w, int real_h) {
    if (w <= 0 || h <= 0) return {};
    const double final_scale = std::min(double(real_w) / w, double(real_h) / h);
    const int scaled_w = static_cast<int>(w * final_scale), scaled_h = static_cast<int>(h * final_scale);
    return {floordiv(real_w - scaled_w, 2), floordiv(real_h - scaled_h, 2), scaled_w, scaled_h};
}

Respuesta dialogo_modal(const Dialogo& d, int seleccion) {
    const int n = int(d.opciones.size());
    Surface& al_entrar = pantalla_actual();  // first: SCREEN_W and SCREEN_H follow it
    reponer_fondo(al_entrar);
    const double scale = double(al_entrar.h()) / SCREEN_H;
    const Textos textos = preparar_textos(d, disponer_dialogo(d, SCREEN_W, SCREEN_H, scale));
    open_joystick();  // none connected is fine: the keyboard works the dialog alone
    // The layout's size, which follows the window's: a window resized under the dialog gets the
    // caller's picture laid again at its new size, and the dialog over it afresh.
    Surface trabajo = Surface::with_alpha(SCREEN_W, SCREEN_H);
    Rect tocado{};
    Reposo reposo;
    bool quieto = false;  // the display is what every further pass would leave
    int dibujada = -1;
    FrameClock ritmo;
    for (;;) {
        for (const Event& e : poll_events()) {
            seleccion = floormod(seleccion + movimiento(e), n);
            const Accion a = accion(d, e);
            if (a == Accion::Terminar) salir(0);
            // A deciding event ends the dialog; the rest of its batch is dropped.
            if (a != Accion::Nada) return {a, seleccion};
        }
        Surface& pantalla = pantalla_actual();  // first: SCREEN_W and SCREEN_H follow it
        if (trabajo.w() != SCREEN_W || trabajo.h() != SCREEN_H) {
            dibujar_fondo(pantalla);
            trabajo = Surface::with_alpha(SCREEN_W, SCREEN_H);
            tocado = {};
        }
        if (seleccion != dibujada || !reposo.sobre(pantalla)) {
            quieto = false;
            reposo.olvidar();
        }
        if (!quieto) {
            trabajo.fill(TRANSPARENTE, tocado);
            tocado = dibujar(trabajo, d, textos, seleccion, scale);
            dibujada = seleccion;
            quieto = reposo.sin_cambios(pantalla, superponer(pantalla, trabajo, tocado));
        }
        mostrar_pantalla(!quieto);  // settled, the display is the frame shown last
        ritmo.tick(60);
    }
}
