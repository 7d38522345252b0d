// Scenes of the title screens, on a display of --size WxH over the virtual clock:
//   splash      the splash after --frames K frames (default 1)
//   titulo      the title after --time S seconds of its own time, or --frames K frames
//   highscores  the same with the high-score panel showing over a sample table
#include <algorithm>
#include <cstdlib>
#include <string>
#include "core/sonidos_partida.h"
#include "display/ventana.h"
#include "modelo/estado.h"
#include "modelo/highscores.h"
#include "pantalla_sin_ventana.h"
#include "platform/display.h"
#include "platform/events.h"
#include "platform/random.h"
#include "registro.h"
#include "title/pantalla_titulo.h"
#include "title/splash_screen.h"

namespace {

Surface pantalla;

void preparar(const SnapshotArgs& a) {
    iniciar_sdl();
    abrir_audio();
    preparar_sonidos();
    init_render();
    pantalla = Surface::opaque(a.width, a.height);
    usar_como_pantalla(pantalla);
    seed_random(2026);
}

// --time S among the extra arguments; negative when absent.
double tiempo_pedido(const SnapshotArgs& a) {
    for (size_t i = 0; i + 1 < a.extra.size(); ++i)
        if (a.extra[i] == "--time") return std::atof(a.extra[i + 1].c_str());
    return -1;
}

Surface escena_splash(const SnapshotArgs& a) {
    preparar(a);
    Splash splash;
    for (int k = 0; k < std::max(1, a.frames); ++k) {
        if (!splash.dibujar_frame()) break;
        clock_juego.tick(60);
    }
    return pantalla.copy();
}

Surface titulo_tras(const SnapshotArgs& a, bool con_panel) {
    preparar(a);
    const double hasta = tiempo_pedido(a);
    const int frames = hasta >= 0 ? 1 << 30 : std::max(1, a.frames);
    VisitaTitulo visita;
    for (int k = 0; k < frames && (hasta < 0 || visita.t_global < hasta); ++k) {
        script_input({ScriptFrame{}});
        visita.frame();
        if (con_panel) visita.mostrar_hs = true;
    }
    if (con_panel) visita.mostrar_hs = true;
    visita.animar_y_dibujar();
    return pantalla.copy();
}

Surface escena_titulo(const SnapshotArgs& a) { return titulo_tras(a, false); }

Surface escena_highscores(const SnapshotArgs& a) {
    MODO_RECORD = "NORMAL";
    registrar_highscore("ANA", 123450, 17);
    MODO_RECORD = "EXTREMO";
    registrar_highscore("BOB", 98760, 12);
    MODO_RECORD = "MUY FÁCIL";
    registrar_highscore("ZOE", 4200, 3);
    return titulo_tras(a, true);
}

RegistrarEscena splash("splash", escena_splash);
RegistrarEscena titulo("titulo", escena_titulo);
RegistrarEscena highscores("highscores", escena_highscores);

}  // namespace
