#include "screens/fundido.h"
#include "core/estado.h"
#include "platform/display.h"
#include "platform/salida.h"

void mostrar_con_fundido(Surface& pantalla, const Surface& cuadro, bool (*confirma)(const Event&)) {
    Fundido fundido(pantalla.w(), pantalla.h());
    for (bool mostrando = true; mostrando;) {
        clock_juego.tick(60);
        pantalla.blit(cuadro, 0, 0);
        fundido.aplicar(pantalla);
        mostrar_pantalla();
        for (const Event& e : poll_events()) {
            if (e.type == EventType::Quit) salir(0);
            if (confirma(e)) mostrando = false;
        }
    }
}
