/*
 * Fills the shared game state before the splash and the title appear, then hands control to the
 * main loop for good. SDL, audio and the controller come first, then fonts, sounds and level 1,
 * and the display last.
 */
#include "core/arranque.h"
#include "actors/conejo.h"
#include "actors/mensaje_flotante.h"
#include "actors/rata.h"
#include "actors/recogedor.h"
#include "core/bucle.h"
#include "core/flujo.h"
#include "core/pantallas.h"
#include "core/sonidos_partida.h"
#include "display/ventana.h"
#include "maze/nivel.h"
#include "modelo/config.h"
#include "modelo/estado.h"
#include "modelo/recursos.h"
#include "platform/display.h"
#include "platform/events.h"
#include "platform/text.h"
#include "sound/silbido.h"

void abrir_fuentes_juego() {
    font_grande = abrir_fuente(resource_path("Nunito-Black.ttf"), 32);
    font_mediana = abrir_fuente(resource_path("FiraMono-regular.ttf"), 24);
}

void preparar_nivel_inicial() {
    nivel = 1;
    ratas_iniciales = 1;
    modo_extremo = 0;
    DIFICULTAD = 2;
    iniciar_partida_en(nivel);
    // Set after iniciar_partida_en, so "TITULO" stands whatever state that call leaves.
    estado = "TITULO";
    TEMBLOR_FRAMES = 0;
    jx = 0;
    jy = 0;
}

void arrancar() {
    iniciar_sdl();
    abrir_audio();
    open_joystick();  // none present is no failure: the keyboard serves alone
    clock_juego = FrameClock();
    MENSAJES.clear();
    silbido_activo = true;
    abrir_fuentes_juego();
    preparar_sonidos();
    preparar_nivel_inicial();
    init_render();
    toggle_fullscreen();
    pantallas.splash_screen();
    bloqueante(pantallas.pantalla_titulo);
    estado = "SEMBRANDO";
    // Starts the blink time afresh for play; avanzar_frame adds dt to it from here on.
    t_parpadeo = 0;
    bucle_principal();
}
