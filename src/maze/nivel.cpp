#include "maze/nivel.h"
#include "core/config.h"
#include "display/escenario.h"
#include "display/texturas.h"
#include "maze/mapa.h"

namespace {
// A surface that cannot be made ends the program with one line (platform/surface).
Surface superficie_de_nivel() { return Surface::opaque(COLS * TILE_SIZE, FILAS * TILE_SIZE); }
}  // namespace

void regenerar_nivel(int nivel) {
    MAPA = preparar_mapa(nivel);
    FILAS = static_cast<int>(MAPA.size());
    COLS = static_cast<int>(MAPA[0].size());
    zanahoria_pos = zanahoria_para(nivel, FILAS, COLS);
    zanahoria_activa = zanahoria_pos.has_value();

    // The previous level's pictures go before the new ones are made.
    surface_mapa = Surface();
    surface_mapa = superficie_de_nivel();
    texture_suelo = superficie_de_nivel();
    texture_muro = superficie_de_nivel();
    generar_textura_suelo(nivel);
    generar_textura_muro(nivel);
    dibujar_escenario(MAPA, nivel);
    // Only the picture is read from here on; the textures would hold two more level-sized surfaces.
    liberar_texturas();

    acc = obtener_accesibles(MAPA, 1, 1);
}
