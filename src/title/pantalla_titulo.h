#pragma once
// The title screen: the attract sequence over the lattice, the lettering, the high-score panel
// every 15 s for 5 s, and the title music; a start input opens the difficulty menu, an exit
// request the exit confirmation.
#include <string>
#include "platform/clock.h"
#include "platform/events.h"
#include "platform/surface.h"
#include "sound/musica.h"
#include "title/composicion.h"
#include "title/fase_conejo.h"
#include "title/fase_prota.h"
#include "title/panel_highscores.h"

// Returns "SEMBRANDO" once the difficulty menu has set up a new game.
std::string pantalla_titulo();

// Everything of one visit to the title screen, made on entry and dropped on leaving.
class VisitaTitulo {
public:
    static constexpr double hs_intervalo_espera = 15;
    static constexpr double hs_intervalo_visible = 5;
    // The longest step one frame takes: a stall (a suspended machine) does not reach the attract
    // sequence whole. The time in a dialog does not count at all.
    static constexpr double dt_maximo = 0.25;

    // The entry: full screen, canvas, lettering, the music (a data file named `musica`,
    // looping; one that cannot be played ends the program with status 1), the attract records,
    // the clock.
    explicit VisitaTitulo(const std::string& musica = "musica_portada.mp3");
    // One frame; true when a start input led to a new game (the music is then stopped and
    // unloaded, the rest of the batch and of the frame dropped).
    bool frame();
    // Steps the attract sequence and draws the frame up to the panel, without showing it.
    void animar_y_dibujar();
    void animar();
    // The frame last drawn, drawn again on the display (under a dialog when the window is
    // resized): the attract scene as it stands and the clock and panel as they were drawn.
    void dibujar(Surface& pantalla);
    // Whether the title music is loaded.
    bool musica_cargada() const { return musica_ != nullptr; }

    Surface surface_portada;  // the canvas, made only when the display is of another size
    LetreroTitulo letrero;
    PanelHighscores panel_hs;
    ConejoTitulo conejo;
    RataTitulo rata;
    ProtaTitulo prota;
    std::string fase = "CONEJO";
    FrameClock clock;
    double dt = 0;
    double t_global = 0;
    bool mostrar_hs = false;
    double hs_timer = 0;
    // What the frame last drawn was drawn with: the events of the next frame, which may open a
    // dialog over it, come after the clock and the panel's timer have moved on.
    struct {
        double t_global = 0;
        bool mostrar_hs = false;
    } dibujado;

private:
    void paso_panel();
    // True when a game was set up.
    bool atender(const Event& e);
    bool arrancar();
    void cargar_musica(const std::string& musica);
    template <class F>
    auto dialogo(const F& pantalla);
    PistaMusica musica_;
};
