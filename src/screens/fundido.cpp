#include "screens/fundido.h"
#include "display/ventana.h"
#include "modelo/estado.h"
#include "platform/display.h"
#include "platform/salida.h"

void mostrar_con_fundido(const ComponerCuadro& componer, bool (*confirma)(const Event&)) {
    const Surface& al_entrar = pantalla_actual();
    Surface cuadro = componer(al_entrar.w(), al_entrar.h());
    Fundido fundido;
    bool entero = false;
    uint64_t dibujado_en = 0;  // the display surface the whole picture was laid on
    for (bool mostrando = true; mostrando;) {
        clock_juego.tick(60);
        // A window resized since the last frame has a new display surface: the picture is
        // composed for its size, and laid on it below.
        Surface& pantalla = pantalla_actual();
        if (pantalla.w() != cuadro.w() || pantalla.h() != cuadro.h()) cuadro = componer(pantalla.w(), pantalla.h());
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
