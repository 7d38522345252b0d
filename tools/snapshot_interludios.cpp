// Scenes "resumen", "enhorabuena" and "iniciales": the display after --frames K frames of the
// screen (default 40: the fade is over), on a display of --size WxH; the screen is then closed by
// a Return. "resumen" and "enhorabuena" show --level N (the congratulation rounds it up to the
// next multiple of 40). "iniciales" takes --keys, arrows pressed one per frame from its second
// frame: U, D, L, R (e.g. "DRUU" shows Z C A with the cursor on the second letter).
#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include "display/ventana.h"
#include "modelo/estado.h"
#include "pantalla_sin_ventana.h"
#include "platform/events.h"
#include "registro.h"
#include "screens/pantalla_mensaje_enhorabuena.h"
#include "screens/pantalla_resumen.h"
#include "screens/pedir_iniciales.h"

namespace {

ScriptFrame pulsar(int32_t tecla) {
    ScriptFrame f;
    f.events = {Event::key_down(tecla)};
    return f;
}

// The scene's display, the screen run on the scripted frames, and the picture it left.
Surface en_pantalla(const SnapshotArgs& a, std::vector<ScriptFrame> frames, const std::function<void()>& abrir) {
    static Surface pantalla;
    pantalla = Surface::opaque(a.width, a.height);
    usar_como_pantalla(pantalla);
    frames.push_back(pulsar(KEY_RETURN));
    script_input(std::move(frames));
    clock_juego.restart();
    abrir();
    end_script();
    return pantalla.copy();
}

int frames_de(const SnapshotArgs& a) { return a.frames > 0 ? a.frames : 40; }

Surface escena_resumen(const SnapshotArgs& a) {
    return en_pantalla(a, std::vector<ScriptFrame>(size_t(frames_de(a) - 1)),
                       [&] { pantalla_resumen(a.level, 12340, 3); });
}

Surface escena_enhorabuena(const SnapshotArgs& a) {
    const int nivel = std::max(1, (a.level + 39) / 40) * 40;
    return en_pantalla(a, std::vector<ScriptFrame>(size_t(frames_de(a) - 1)),
                       [&] { pantalla_mensaje_enhorabuena(nivel); });
}

Surface escena_iniciales(const SnapshotArgs& a) {
    std::vector<ScriptFrame> frames(1);  // the batch thrown away on entry
    for (char c : a.keys) {
        const int32_t tecla = c == 'U' ? KEY_UP : c == 'D' ? KEY_DOWN : c == 'L' ? KEY_LEFT : c == 'R' ? KEY_RIGHT : 0;
        if (tecla == 0) {
            std::fprintf(stderr, "bad --keys \"%s\": letters U, D, L, R\n", a.keys.c_str());
            return Surface();
        }
        frames.push_back(pulsar(tecla));
    }
    while (int(frames.size()) < frames_de(a)) frames.emplace_back();
    return en_pantalla(a, std::move(frames), [] { pedir_iniciales(true); });
}

RegistrarEscena resumen_escena("resumen", escena_resumen);
RegistrarEscena enhorabuena_escena("enhorabuena", escena_enhorabuena);
RegistrarEscena iniciales_escena("iniciales", escena_iniciales);

}  // namespace
