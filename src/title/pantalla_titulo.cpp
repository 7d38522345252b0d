#include "title/pantalla_titulo.h"
#include <algorithm>
#include <cmath>
#include <utility>
#include "display/ventana.h"
#include "modelo/config.h"
#include "modelo/recursos.h"
#include "platform/display.h"
#include "platform/salida.h"
#include "screens/tabla_pantallas.h"
#include "title/panel_highscores.h"
#include "title/reticula.h"

namespace {
Surface& pantalla_titulo_actual() {
    // Start-up always leaves the display full screen; this only mends a display that is not.
    if (!fullscreen) toggle_fullscreen();
    return pantalla_actual();
}

}  // namespace

VisitaTitulo::VisitaTitulo(const std::string& musica) {
    pantalla_titulo_actual();
    cargar_musica(musica);
    conejo = nuevo_conejo();
    prota = nuevo_prota();
    clock = FrameClock();
}

void VisitaTitulo::cargar_musica(const std::string& musica) {
    // The title's own track ships with the game: without it the installation is broken, and the
    // game ends as it does without a font, unlike a level, which plays on without its track.
    Mix_HaltMusic();
    const std::string ruta = resource_path(musica);
    if (!cargar_en_bucle(musica_, ruta)) fallo_fatal("cannot play music " + ruta, Mix_GetError());
}

void VisitaTitulo::paso_panel() {
    if (!mostrar_hs && hs_timer >= hs_intervalo_espera) {
        mostrar_hs = true;
        hs_timer = 0;
    } else if (mostrar_hs && hs_timer >= hs_intervalo_visible) {
        mostrar_hs = false;
        hs_timer = 0;
    }
}

// A dialog lies over the title's frame as it stands, drawn again if the window is resized. Its
// stay is not title time: the clock starts afresh when it returns.
template <class F>
auto VisitaTitulo::dialogo(const F& pantalla) {
    struct Fin {
        VisitaTitulo& v;
        std::function<void(Surface&)> antes;  // play's picture, given back
        ~Fin() {
            fondo_pantalla = std::move(antes);
            v.clock.restart();
        }
    } fin{*this, std::exchange(fondo_pantalla, [this](Surface& p) { dibujar(p); })};
    return pantalla();
}

bool VisitaTitulo::arrancar() {
    const auto r = dialogo(pantallas.menu_dificultad);
    if (!r) {
        DIFICULTAD = std::monostate{};
        return false;
    }
    DIFICULTAD = *r;
    Mix_HaltMusic();
    musica_.reset();
    return true;
}

bool VisitaTitulo::atender(const Event& e) {
    switch (e.type) {
    case EventType::Quit:
        if (dialogo(pantallas.pantalla_confirmacion_salida)) salir(0);
        return false;
    case EventType::KeyDown:
        if (e.key == KEY_ESCAPE) {
            if (dialogo(pantallas.pantalla_confirmacion_salida)) salir(0);
            return false;
        }
        return (e.key == KEY_SPACE || e.key == KEY_RETURN || e.key == KEY_KP_ENTER) && arrancar();
    case EventType::JoyButtonDown:
    case EventType::MouseButtonDown: return arrancar();
    case EventType::JoyHat: return (e.hat_x != 0 || e.hat_y != 0) && arrancar();
    case EventType::JoyAxis:
        // Only the stick: trigger axes rest at -1 and would start a game by themselves.
        return (e.axis == 0 || e.axis == 1) && std::fabs(e.value) > 0.5 && arrancar();
    case EventType::Other: return false;
    }
    return false;
}

void VisitaTitulo::animar_y_dibujar() {
    animar();
    dibujado = {t_global, mostrar_hs};
    Surface& pantalla = pantalla_titulo_actual();
    dibujar(pantalla);
    fondo_puesto(pantalla);  // what a dialog opened next lies on
}

void VisitaTitulo::animar() {
    if (fase == "CONEJO" && paso_conejo(conejo, dt)) {
        fase = "RECOGEDOR_RATA";
        entrar_fase_recogedor(conejo, prota, rata);
    }
    boca_y_clank(prota, t_global);
    if (fase == "RECOGEDOR_RATA" && paso_recogedor_rata(prota, rata, conejo, dt)) {
        conejo = nuevo_conejo();
        fase = "CONEJO";
    }
}

void VisitaTitulo::dibujar(Surface& pantalla) {
    // A display of the canvas's own size would receive a plain copy of it: draw straight on
    // the display instead, which gives the same pixels without copying a whole screen.
    const bool directo = pantalla.w() == SCREEN_W && pantalla.h() == SCREEN_H;
    // So the canvas is made only for a display it is stretched onto.
    if (!directo && (surface_portada.w() != SCREEN_W || surface_portada.h() != SCREEN_H))
        surface_portada = Surface::opaque(SCREEN_W, SCREEN_H);
    Surface& lienzo = directo ? pantalla : surface_portada;
    const double t = dibujado.t_global;
    dibujar_fondo_rejilla(lienzo, t);
    dibujar_cacas(lienzo, conejo.cacas);
    if (fase == "CONEJO") dibujar_conejo(lienzo, conejo, t);
    dibujar_rata_y_prota(lienzo, prota, rata, t);
    letrero.dibujar(lienzo, t);
    if (!directo) escalar_a_pantalla(surface_portada, pantalla);
    if (dibujado.mostrar_hs) panel_hs.dibujar(pantalla);
}

bool VisitaTitulo::frame() {
    dt = std::min(clock.tick(60) / 1000.0, dt_maximo);
    t_global += dt;
    hs_timer += dt;
    paso_panel();
    for (const Event& e : poll_events())
        if (atender(e)) return true;
    animar_y_dibujar();
    mostrar_pantalla();
    return false;
}

std::string pantalla_titulo() {
    VisitaTitulo visita;
    while (!visita.frame()) {
    }
    return "SEMBRANDO";
}
