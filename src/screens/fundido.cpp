/*
 * Fades a still picture in and then holds it, drawing only while the fade runs or after the
 * display's surface serial has changed.
 */
#include "screens/fundido.h"
#include "modelo/estado.h"
#include "platform/display.h"
#include "platform/salida.h"

void mostrar_con_fundido(Surface& pantalla, Surface& cuadro, bool (*confirma)(const Event&)) {
    Fundido fundido;
    bool entero = false;
    uint64_t dibujado_en = 0;  // the display surface the whole picture was laid on
    for (bool mostrando = true; mostrando;) {
        clock_juego.tick(60);
        // The fade takes 32 frames, alpha 0 to 248; at 256 aplicar reports the picture whole.
        const bool dibujar = !entero || pantalla.serie() != dibujado_en;
        if (dibujar) {
            entero = fundido.aplicar(pantalla, cuadro);
            dibujado_en = pantalla.serie();
        }
        mostrar_pantalla(dibujar);
        for (const Event& e : poll_events()) {
            if (e.type == EventType::Quit) salir(0);
            if (confirma(e)) mostrando = false;
        }
    }
}
