// Scenes "pausa", "salir" and "dificultad": the dialog laid over the picture of a game on
// --level N after 30 frames of play, on a display of --size WxH laid out at that size, as the
// display stands after --frames K frames of the dialog (4 by default: the panel has turned
// black). --keys takes the dialog's first batch: "U" and "D" for Up and Down presses.
#include <cctype>
#include <cstdio>
#include <functional>
#include <string>
#include "display/ventana.h"
#include "platform/events.h"
#include "registro.h"
#include "screens/menu_dificultad.h"
#include "screens/pantalla_confirmacion_salida.h"
#include "screens/pausa.h"

namespace {

SnapshotScene escena_dialogo(std::function<void()> abrir) {
    return [abrir](const SnapshotArgs& a) {
        std::vector<Event> primeras;
        for (char c : a.keys) {
            const char k = char(std::toupper(static_cast<unsigned char>(c)));
            if (k != 'U' && k != 'D') {
                std::fprintf(stderr, "bad --keys \"%s\": U and D only\n", a.keys.c_str());
                return Surface();
            }
            primeras.push_back(Event::key_down(k == 'U' ? KEY_UP : KEY_DOWN));
        }
        // The game's picture as the play scene leaves it, laid out at the display's size.
        SnapshotArgs juego = a;
        juego.screen = "play";
        juego.frames = 30;
        juego.keys.clear();
        static Surface pantalla;
        pantalla = snapshot_scenes().at("play")(juego);
        if (!pantalla) return Surface();
        screen = &pantalla;
        // The dialog draws its frames and then finds no more input: the display holds its last.
        std::vector<ScriptFrame> dialogo(size_t(a.frames > 0 ? a.frames : 4));
        dialogo.front().events = primeras;
        script_input(std::move(dialogo));
        try {
            abrir();
        } catch (const ScriptExhausted&) {
        }
        end_script();
        return pantalla.copy();
    };
}

RegistrarEscena pausa_escena("pausa", escena_dialogo([] { pausa(); }));
RegistrarEscena salir_escena("salir", escena_dialogo([] { pantalla_confirmacion_salida(); }));
RegistrarEscena dificultad_escena("dificultad", escena_dialogo([] { menu_dificultad(); }));

}  // namespace
