#include "sound/musica.h"
#include <strings.h>
#include <cstdio>
#include "platform/archivo.h"

namespace {
// Its name says MP3 (in any case): some tools leave bytes before the first frame (zeros, an APE
// tag), and then the content alone does not tell, so the mixer would try it as a tracker module.
bool nombrada_mp3(const std::string& ruta) {
    const size_t punto = ruta.rfind('.');
    return punto != std::string::npos && strcasecmp(ruta.c_str() + punto, ".mp3") == 0;
}
}  // namespace

bool cargar_en_bucle(PistaMusica& pista, const std::string& ruta) {
    pista.reset();
    Datos datos;
    if (const std::string por_que = abrir_datos(ruta, datos); !por_que.empty()) {
        Mix_SetError("%s", por_que.c_str());
        return false;
    }
    SDL_RWops* rw = datos.release();
    pista.reset(nombrada_mp3(ruta) ? Mix_LoadMUSType_RW(rw, MUS_MP3, 1) : Mix_LoadMUS_RW(rw, 1));
    if (!pista) return false;
    Mix_VolumeMusic(MIX_MAX_VOLUME);
    return Mix_PlayMusic(pista.get(), -1) == 0;
}

void tocar_en_bucle(PistaMusica& pista, const std::string& nombre_archivo, const std::string& ruta) {
    if (cargar_en_bucle(pista, ruta)) return;
    std::printf("[ERROR] No se pudo cargar la música: %s\n%s\n", nombre_archivo.c_str(), Mix_GetError());
    std::fflush(stdout);
}
