#include "screens/pantalla_game_over.h"
#include <cstdint>
#include "display/ventana.h"
#include "modelo/recursos.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/events.h"
#include "platform/numeric.h"
#include "platform/reposo.h"
#include "platform/salida.h"
#include "platform/text.h"

namespace {
constexpr uint32_t duracion = 2500;

// True when the batch holds an input that ends the screen; the rest of the batch goes with it.
bool termina(const std::vector<Event>& eventos) {
    for (const Event& e : eventos) {
        if (e.type == EventType::Quit) salir(0);
        // Any hat motion counts, a return to the centre too; releases, sticks and the mouse don't.
        if (e.type == EventType::KeyDown || e.type == EventType::JoyButtonDown || e.type == EventType::JoyHat)
            return true;
    }
    return false;
}
}  // namespace

void pantalla_game_over() {
    Surface& pantalla = pantalla_actual();
    const int sw = pantalla.w(), sh = pantalla.h();
    const double scale = double(sh) / SCREEN_H;
    Font* font_go = abrir_fuente(resource_path("FiraMono-regular.ttf"), int(72 * scale));
    const Surface texto = render_text(font_go, "GAME OVER", Color(255, 0, 0));
    const int tx = centrar(sw, texto.w()), ty = centrar(sh, texto.h());
    Surface velo = Surface::opaque(sw, sh);  // black, laid at 180 of 255
    velo.set_alpha(180);

    const uint32_t inicio = ticks_ms();
    FrameClock ritmo;  // its own pacing: the play clock keeps counting play
    // Once the picture has sunk into black under the text, a pass leaves the display as it is.
    Reposo reposo;
    bool quieto = false;
    for (;;) {
        if (ticks_ms() - inicio >= duracion) return;
        if (!quieto || !reposo.sobre(pantalla)) {
            pantalla.blit(velo, 0, 0);
            pantalla.blit(texto, tx, ty);
            quieto = reposo.sin_cambios(pantalla, Rect{0, 0, sw, sh});
        }
        mostrar_pantalla(!quieto);
        if (termina(poll_events())) return;
        ritmo.tick(60);
    }
}
