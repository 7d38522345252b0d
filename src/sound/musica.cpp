#include "sound/musica.h"
#include <cstdio>

bool cargar_en_bucle(PistaMusica& pista, const std::string& ruta) {
    pista.reset(Mix_LoadMUS(ruta.c_str()));
    if (!pista) return false;
    Mix_VolumeMusic(MIX_MAX_VOLUME);
    return Mix_PlayMusic(pista.get(), -1) == 0;
}

void tocar_en_bucle(PistaMusica& pista, const std::string& nombre_archivo, const std::string& ruta) {
    if (cargar_en_bucle(pista, ruta)) return;
    std::printf("[ERROR] No se pudo cargar la música: %s\n%s\n", nombre_archivo.c_str(), Mix_GetError());
    std::fflush(stdout);
}
