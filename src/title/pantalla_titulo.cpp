// Until the real title exists, it goes straight into the difficulty menu, which starts a game.
#include "title/pantalla_titulo.h"
#include "core/config.h"
#include "screens/menu_dificultad.h"

std::string pantalla_titulo() {
    for (;;) {
        auto r = menu_dificultad();
        if (r) {
            DIFICULTAD = *r;
            return *r;
        }
        DIFICULTAD = std::monostate{};
    }
}
