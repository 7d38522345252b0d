// Until the real screen exists: "GAME OVER" shown for a moment over the last picture.
#include "screens/pantalla_game_over.h"
#include "core/recursos.h"
#include "display/ventana.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/events.h"
#include "platform/salida.h"

void pantalla_game_over() {
    Surface& pantalla = superficie_pantalla();
    Surface txt = render_text(abrir_fuente(resource_path("Nunito-Black.ttf"), 48), "GAME OVER", Color(255, 60, 60));
    pantalla.blit(txt, (pantalla.w() - txt.w()) / 2, (pantalla.h() - txt.h()) / 2);
    mostrar_pantalla();
    const uint32_t inicio = ticks_ms();
    while (ticks_ms() - inicio < 1500) {
        for (const Event& e : poll_events())
            if (e.type == EventType::Quit) salir(0);
        sleep_ms(10);
    }
}
