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
    Surface* pantalla = &pantalla_actual();
    reponer_fondo(*pantalla);
    int sw = pantalla->w(), sh = pantalla->h();
    const double scale = double(sh) / SCREEN_H;
    Font* font_go = abrir_fuente(resource_path("FiraMono-regular.ttf"), int(72 * scale));
    const Surface texto = render_text(font_go, "GAME OVER", Color(255, 0, 0));
    Surface velo;  // black, laid at 180 of 255
    auto hacer_velo = [&] {
        velo = Surface::opaque(sw, sh);
        velo.set_alpha(180);
    };
    hacer_velo();
    auto pasada = [&] {
        pantalla->blit(velo, 0, 0);
        pantalla->blit(texto, centrar(sw, texto.w()), centrar(sh, texto.h()));
    };

    const uint32_t inicio = ticks_ms();
    FrameClock ritmo;  // its own pacing: the play clock keeps counting play
    // Once the picture has sunk into black under the text, a pass leaves the display as it is.
    Reposo reposo;
    bool quieto = false;
    // The veils laid so far over the picture left by the death: resized, the window gets that
    // picture composed again at its new size and as many veils over it, which is what it would
    // show had it always been that size (once settled, further veils change nothing).
    int pasadas = 0;
    for (;;) {
        if (ticks_ms() - inicio >= duracion) return;
        pantalla = &pantalla_actual();
        if (pantalla->w() != sw || pantalla->h() != sh) {
            sw = pantalla->w(), sh = pantalla->h();
            hacer_velo();
            dibujar_fondo(*pantalla);
            for (int i = 0; i < pasadas; ++i) pasada();
            quieto = false;
        }
        if (!quieto || !reposo.sobre(*pantalla)) {
            pasada();
            ++pasadas;
            quieto = reposo.sin_cambios(*pantalla, Rect{0, 0, sw, sh});
        }
        mostrar_pantalla(!quieto);
        if (termina(poll_events())) return;
        ritmo.tick(60);
    }
}
