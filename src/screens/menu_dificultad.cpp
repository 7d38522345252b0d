/*
 * Opens the dialog on the step held in DIFICULTAD and, once confirmed, stores the choice in shared
 * settings before starting the game that depends on them.
 */
#include "screens/menu_dificultad.h"
#include "modelo/config.h"
#include "screens/dialogo.h"
#include "screens/tabla_pantallas.h"

void aplicar_dificultad(int sel) {
    DIFICULTAD = sel;
    if (sel < 0 || sel >= int(TABLA_DIFICULTAD.size())) return;
    ratas_iniciales = TABLA_DIFICULTAD[size_t(sel)].ratas_iniciales;
    modo_extremo = TABLA_DIFICULTAD[size_t(sel)].modo_extremo;
}

int seleccion_inicial_dificultad() {
    constexpr int normal = 2;
    // The pointer is null when DIFICULTAD holds another type than int, and the menu then opens on
    // index 2.
    const int* i = std::get_if<int>(&DIFICULTAD);
    if (!i || *i < 0 || *i >= int(TABLA_DIFICULTAD.size())) return normal;
    return *i;
}

std::optional<std::string> menu_dificultad() {
    const Respuesta r = dialogo_modal(DIALOGO_DIFICULTAD, seleccion_inicial_dificultad());
    if (r.accion != Accion::Confirmar) return std::nullopt;
    // The rats of the new game read both values when they are made.
    aplicar_dificultad(r.seleccion);
    MODO_RECORD = DIALOGO_DIFICULTAD.opciones[size_t(r.seleccion)];
    return pantallas.iniciar_partida();
}
