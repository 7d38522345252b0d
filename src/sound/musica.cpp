#include "sound/musica.h"
#include <cstdio>
#include "platform/archivo.h"

bool cargar_en_bucle(PistaMusica& pista, const std::string& ruta) {
    pista.reset();
    Datos datos;
    if (const std::string por_que = abrir_datos(ruta, datos); !por_que.empty()) {
        Mix_SetError("%s", por_que.c_str());
        return false;
    }
    pista.reset(Mix_LoadMUS_RW(datos.release(), 1));
    if (!pista) return false;
    Mix_VolumeMusic(MIX_MAX_VOLUME);
    return Mix_PlayMusic(pista.get(), -1) == 0;
}

void tocar_en_bucle(PistaMusica& pista, const std::string& nombre_archivo, const std::string& ruta) {
    if (cargar_en_bucle(pista, ruta)) return;
    std::printf("[ERROR] No se pudo cargar la música: %s\n%s\n", nombre_archivo.c_str(), Mix_GetError());
    std::fflush(stdout);
}
