/*
 * Opens the mixer, makes the effect sounds and starts the whistle; a failure in either of the
 * first two is fatal.
 */
#include "core/sonidos_partida.h"
#include "platform/salida.h"
#include "sound/efectos.h"
#include "sound/silbido.h"

void abrir_audio() {
    if (!audio_abrir()) fallo_fatal("cannot open the audio mixer", Mix_GetError());
    // Registered only after a successful opening, so the exit step never closes a mixer that
    // failed to open.
    on_salir(audio_cerrar);
}

void preparar_sonidos() {
    try {
        sonido_canica = generar_sonido_canica();
        sonido_metal = generar_sonido_metal();
        sonido_eructo = generar_sonido_eructo();
        sonido_pum = generar_sonido_pum();
        sonido_vida_extra = generar_sonido_vida_extra();
    } catch (const ErrorSonido& e) {
        fallo_fatal("cannot make the effect sounds", e.what());
    }
}

void arrancar_silbido() {
    silbido_activo = true;  // the thread starts only while the flag is up
    reproducir_silbido_async();
}
