// A bare pause until the dialog is drawn: the picture stays as it is; Return, Space or a
// controller button go on, a second Escape leaves for the title.
#include "screens/pausa.h"
#include "platform/clock.h"
#include "platform/events.h"
#include "platform/salida.h"

std::string pausa() {
    for (;;) {
        for (const Event& e : poll_events()) {
            if (e.type == EventType::Quit) salir(0);
            if (e.type == EventType::JoyButtonDown) return "continuar";
            if (e.type != EventType::KeyDown) continue;
            if (e.key == KEY_ESCAPE) return "menu";
            if (e.key == KEY_RETURN || e.key == KEY_KP_ENTER || e.key == KEY_SPACE) return "continuar";
        }
        sleep_ms(10);  // nothing is redrawn, so there is no need to spin
    }
}
