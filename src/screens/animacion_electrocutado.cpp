// Until the real animation exists: the last frame of play shakes for 2000 ms, then the life is
// taken.
#include "screens/animacion_electrocutado.h"
#include "actors/recogedor.h"
#include "core/estado.h"
#include "display/ventana.h"
#include "maze/temas.h"
#include "platform/clock.h"
#include "platform/events.h"
#include "platform/salida.h"
#include "screens/pantalla_game_over.h"

std::string animacion_electrocutado(Recogedor& recogedor) {
    const uint32_t inicio = ticks_ms();
    while (ticks_ms() - inicio < 2000) {
        for (const Event& e : poll_events())
            if (e.type == EventType::Quit) salir(0);
        TEMBLOR_FRAMES = 2;
        render_final();
        clock_juego.tick(60);
    }
    recogedor.vidas -= 1;
    if (recogedor.vidas <= 0) {
        liberar_musica_nivel();
        pantalla_game_over();
        return "menu";
    }
    recogedor.reset();
    return "continuar";
}
