#include "screens/pausa.h"
#include "screens/dialogo.h"

std::string pausa() {
    // Escape does nothing here and a close ends the program, so only a confirmation returns.
    const Respuesta r = dialogo_modal(DIALOGO_PAUSA, 0);
    return r.seleccion == 0 ? "continuar" : "menu";
}
