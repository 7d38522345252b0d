// Start-up placeholder: opens the mixer and the window full screen and shows black frames
// until Escape or a window close.
#include <SDL_mixer.h>
#include "core/estado.h"
#include "platform/display.h"
#include "platform/events.h"
#include "platform/salida.h"

int main() {
    iniciar_sdl();
    if (Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 2, 512, nullptr, 0) != 0)
        fallo_fatal("cannot open audio", Mix_GetError());
    on_salir([] { Mix_CloseAudio(); });
    abrir_ventana(1008, 672);
    poner_pantalla_completa(true);
    mostrar_cursor(false);
    for (;;) {
        clock_juego.tick(60);
        for (const Event& e : poll_events()) {
            if (e.type == EventType::Quit || (e.type == EventType::KeyDown && e.key == KEY_ESCAPE)) salir(0);
        }
        superficie_pantalla().fill(Color(0, 0, 0));
        mostrar_pantalla();
    }
}
