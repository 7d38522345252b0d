/*
 * Swaps a looping track into the mixer's music stream and prints any failure instead of throwing.
 */
#include "sound/musica.h"
#include <cstdio>

namespace {
void avisar_fallo(const std::string& nombre_archivo) {
    std::printf("[ERROR] No se pudo cargar la música: %s\n%s\n", nombre_archivo.c_str(), Mix_GetError());
    std::fflush(stdout);
}
}  // namespace

void tocar_en_bucle(PistaMusica& pista, const std::string& nombre_archivo, const std::string& ruta) {
    // The new file is loaded before the old track is freed; a failed load leaves `pista` empty.
    pista.reset(Mix_LoadMUS(ruta.c_str()));
    if (!pista) return avisar_fallo(nombre_archivo);
    Mix_VolumeMusic(MIX_MAX_VOLUME);
    if (Mix_PlayMusic(pista.get(), -1) != 0) avisar_fallo(nombre_archivo);
}
