#include "core/bucle.h"
#include <cmath>
#include "actors/conejo.h"
#include "actors/nota_musical.h"
#include "actors/rata.h"
#include "actors/recogedor.h"
#include "core/flujo.h"
#include "core/limpieza.h"
#include "core/pantallas.h"
#include "core/siembra.h"
#include "core/vista.h"
#include "display/ventana.h"
#include "maze/mapa.h"
#include "modelo/estado.h"
#include "platform/events.h"
#include "platform/salida.h"

bool atender_eventos() {
    for (const Event& e : poll_events()) {
        if (e.type == EventType::Quit) salir(0);
        if (e.type != EventType::KeyDown || e.key != KEY_ESCAPE) continue;
        const std::string resultado = bloqueante(pantallas.pausa);
        // With any other result play goes on, and the remaining events of the batch are still
        // handled.
        if (resultado != "menu") continue;
        reset_estado_global_trusquelo();
        bloqueante(pantallas.pantalla_titulo);
        estado = "SEMBRANDO";
        return true;  // the rest of the batch goes with the rest of the frame
    }
    return false;
}

void leer_mando() {
    // No pad, no push: what the stick held when its pad went must not steer on.
    if (!joystick_present()) {
        jx = jy = 0;
        return;
    }
    constexpr double deadzone = 0.2;
    const auto [hat_x, hat_y] = joystick_hat();
    const double eje_x = joystick_axis(0), eje_y = joystick_axis(1);
    // The stick steers; the D-pad too while the stick rests (its up is +1, the view's down is +y).
    jx = std::fabs(eje_x) > deadzone ? eje_x : double(hat_x);
    jy = std::fabs(eje_y) > deadzone ? eje_y : double(-hat_y);
}

void paso_caza() {
    // Needs both the rabbit and the collector to exist. The rabbit goes first, so when its hunt
    // ends the collector stops whistling in the same frame.
    conejo->update(MAPA, ratas);
    recogedor->update(key_held, jx, jy);
    if (conejo->modo != "berserker") estado = "LIMPIANDO";
}

bool avanzar_frame() {
    // Milliseconds become seconds, as the hunting speed expects: 20 ms gives 0.02, a flight of 12
    // pixels at 600 per second.
    dt = clock_juego.tick(60) / 1000.0;
    t_parpadeo += dt;
    if (atender_eventos()) return false;
    leer_mando();
    actualizar_notas();
    if (estado == "SEMBRANDO") paso_siembra();
    else if (estado == "BERSERKER") paso_caza();
    else if (!paso_limpieza()) return false;
    actualizar_camara();
    dibujar_vista();
    dibujar_panel();
    return true;
}

void frame_principal() {
    if (avanzar_frame()) render_final();
}

void bucle_principal() {
    for (;;) frame_principal();
}
