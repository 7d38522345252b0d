#pragma once
// The modal dialog frame shared by the pause dialog, the exit confirmation and the difficulty
// menu: a title and a list of options on a dark rounded panel with a yellow frame, laid over
// whatever the display shows. The three differ only in their row of values below.
#include <string>
#include <vector>
#include "platform/surface.h"

// What an input does besides moving the highlight.
enum class Accion {
    Nada,       // ignored
    Confirmar,  // the highlighted option is chosen
    Volver,     // the dialog is left without a choice
    Cerrar,     // the window was closed and the dialog answers it
    Terminar,   // the window was closed and the program ends here
};

struct Dialogo {
    std::string titulo;
    std::vector<std::string> opciones;  // top to bottom
    // Sizes before the scale; text sizes are point sizes.
    int panel_w, panel_h;
    int bajada;        // how far the panel sits below the centre
    int titulo_pt;     // title size, "Nunito-Black.ttf"
    int titulo_dy;     // title top below the panel top
    int opcion_dy;     // first option's top below the panel top
    int paso;          // from one option's top to the next
    Accion escape;
    Accion cierre;
    Accion (*boton)(int);  // a controller button, by number
};

extern const Dialogo DIALOGO_PAUSA;
extern const Dialogo DIALOGO_SALIDA;
extern const Dialogo DIALOGO_DIFICULTAD;

// Where everything of one dialog lies on a layout of sw x sh at the given scale.
struct DisposicionDialogo {
    Rect marco;
    int radio_marco;
    Rect panel;
    int radio_panel;
    int borde;
    int titulo_pt, opcion_pt;  // font sizes
    int titulo_y;
    std::vector<int> opciones_y;
};
DisposicionDialogo disponer_dialogo(const Dialogo& d, int sw, int sh, double scale);

// A layout of w x h scaled to fit a display of real_w x real_h and centred on it.
Rect encajar(int w, int h, int real_w, int real_h);

// How a dialog ended: the deciding action (Confirmar, Volver or Cerrar) and the highlight then.
struct Respuesta {
    Accion accion;
    int seleccion;
};
// Runs the dialog from the highlighted option `seleccion` until a deciding input. Each frame
// handles every pending event first, then draws the dialog over the display as it stands and
// shows it; frames are paced at 60 per second.
Respuesta dialogo_modal(const Dialogo& d, int seleccion);
