/*
 * Derives a level's theme index and music track from its number, and holds the current track in
 * one shared object until another load or the exit hook releases it.
 */
#include "maze/temas.h"
#include <array>
#include "modelo/config.h"
#include "modelo/recursos.h"
#include "platform/numeric.h"
#include "platform/salida.h"
#include "sound/musica.h"

namespace {
// The level's track; a new load takes its place.
PistaMusica musica_nivel;
}  // namespace

int obtener_tema(int nivel) {
    if (es_bonus(nivel)) return 8;
    // Level 6 gives 5 / 5 = 1; level 41 gives 8, which wraps to 0.
    return static_cast<int>(floormod(floordiv(nivel - 1, 5), 8));
}

int pista_para_nivel(int nivel) {
    constexpr std::array<int, 8> themes{1, 2, 3, 4, 5, 7, 11, 13};
    int chosen_theme = 1;
    for (int theme : themes) {
        // Level 12 ends with 4, level 55 with 11.
        if (nivel % theme == 0 && theme > chosen_theme) chosen_theme = theme;
    }
    return chosen_theme;
}

void reproducir_musica_para_nivel(int nivel) {
    const std::string nombre_archivo = "tema" + std::to_string(pista_para_nivel(nivel)) + ".mp3";
    reproducir_musica(nombre_archivo, resource_path(nombre_archivo));
}

void reproducir_musica(const std::string& nombre_archivo, const std::string& ruta) {
    // A static initializer runs once, so repeated loads register a single exit hook.
    static const bool hook = (on_salir(liberar_musica_nivel), true);  // freed before the mixer closes
    (void)hook;
    tocar_en_bucle(musica_nivel, nombre_archivo, ruta);
}

void liberar_musica_nivel() {
    musica_nivel.reset();
}
