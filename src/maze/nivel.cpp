/*
 * Fills the shared level state in order: obtener_accesibles reads FILAS and COLS, so both are set
 * first.
 */
#include "maze/nivel.h"
#include "maze/mapa.h"

void regenerar_nivel(int nivel) {
    MAPA = preparar_mapa(nivel);
    FILAS = static_cast<int>(MAPA.size());
    COLS = static_cast<int>(MAPA[0].size());
    zanahoria_pos = zanahoria_para(nivel, FILAS, COLS);
    zanahoria_activa = zanahoria_pos.has_value();
    acc = obtener_accesibles(MAPA, 1, 1);
}
