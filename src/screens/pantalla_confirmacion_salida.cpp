/*
 * Reduces the exit dialog's answer to a bool; Escape and controller button 1 both give false.
 */
#include "screens/pantalla_confirmacion_salida.h"
#include "screens/dialogo.h"

bool pantalla_confirmacion_salida() {
    const Respuesta r = dialogo_modal(DIALOGO_SALIDA, 0);
    switch (r.accion) {
    case Accion::Cerrar: return true;
    case Accion::Confirmar: return r.seleccion == 0;  // "SÍ, SALIR"
    default: return false;
    }
}
