// Scenes "muerte" and "gameover" on a display of --size WxH, over level --level N's picture
// with the collector caught on the corridor cell nearest the middle of the maze.
//   muerte:   the electrocution after --frames K frames (0: its last frame).
//   gameover: the game over after K passes (0: its whole 2500 ms), over the picture the
//             animation's last frame left.
#include <cstdio>
#include "actors/recogedor.h"
#include "core/arranque.h"
#include "core/flujo.h"
#include "core/sonidos_partida.h"
#include "core/vista.h"
#include "display/ventana.h"
#include "maze/mapa.h"
#include "maze/nivel.h"
#include "modelo/estado.h"
#include "pantalla_sin_ventana.h"
#include "platform/display.h"
#include "platform/events.h"
#include "registro.h"
#include "screens/animacion_electrocutado.h"
#include "screens/pantalla_game_over.h"

namespace {

Surface pantalla;

// The level, the display and the collector where a rat caught it; false on bad arguments.
bool preparar(const SnapshotArgs& a) {
    if (a.level < 1 || a.frames < 0) {
        std::fprintf(stderr, "--level must be 1 or more and --frames 0 or more\n");
        return false;
    }
    iniciar_sdl();
    abrir_audio();
    abrir_fuentes_juego();
    init_render();
    pantalla = Surface::opaque(a.width, a.height);
    usar_como_pantalla(pantalla);
    iniciar_partida_en(a.level);
    estado = "LIMPIANDO";
    const Celda medio{FILAS / 2, COLS / 2};
    Celda donde{1, 1};
    for (const Celda& c : acc)
        if (manhattan(c, medio) < manhattan(donde, medio)) donde = c;
    recogedor->x = centro_celda(donde.c);
    recogedor->y = centro_celda(donde.f);
    actualizar_camara();
    clock_juego.restart();
    return true;
}

// Runs a screen on `frames` empty input batches; past them the script stops it where it stands.
template <class F>
void durante(size_t frames, F pantalla_bloqueante) {
    script_input(std::vector<ScriptFrame>(frames));
    try {
        pantalla_bloqueante();
    } catch (const ScriptExhausted&) {
    }
    end_script();
    screen = &pantalla;
}

constexpr size_t sin_limite = 10000;  // far more than either screen asks for

Surface escena_muerte(const SnapshotArgs& a) {
    if (!preparar(a)) return Surface();
    recogedor->vidas = 2;  // the animation alone, no game over after it
    // A frame polls its input first: K batches let K frames be shown.
    durante(a.frames ? size_t(a.frames) : sin_limite, [] { animacion_electrocutado(*recogedor); });
    return pantalla.copy();
}

Surface escena_game_over(const SnapshotArgs& a) {
    if (!preparar(a)) return Surface();
    recogedor->vidas = 2;
    durante(sin_limite, [] { animacion_electrocutado(*recogedor); });
    // A pass polls after it is shown: K - 1 batches let K passes be shown.
    durante(a.frames ? size_t(a.frames - 1) : sin_limite, pantalla_game_over);
    return pantalla.copy();
}

RegistrarEscena muerte_escena("muerte", escena_muerte);
RegistrarEscena game_over_escena("gameover", escena_game_over);

}  // namespace
