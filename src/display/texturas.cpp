// Level textures: floor and wall, painted once per level at the map's size.
#include "display/texturas.h"
#include "core/config.h"
#include "maze/nivel.h"

namespace {
int tema_de(int n) { return n % 11 == 0 ? 8 : ((n - 1) / 5) % 8; }
}  // namespace

void generar_textura_suelo(int nivel) { texture_suelo.fill(TEMAS[tema_de(nivel)].suelo); }
void generar_textura_muro(int nivel) { texture_muro.fill(TEMAS[tema_de(nivel)].muro); }
