#include "maze/temas.h"
#include <SDL_mixer.h>
#include <array>
#include <cstdio>
#include <memory>
#include "core/config.h"
#include "core/recursos.h"
#include "platform/numeric.h"
#include "platform/salida.h"

namespace {
struct LiberarMusica {
    void operator()(Mix_Music* m) const { Mix_FreeMusic(m); }
};
// The track in the music stream; a new load takes its place.
std::unique_ptr<Mix_Music, LiberarMusica> musica_nivel;

void avisar_fallo(const std::string& nombre_archivo) {
    std::printf("[ERROR] No se pudo cargar la música: %s\n%s\n", nombre_archivo.c_str(), Mix_GetError());
    std::fflush(stdout);
}
}  // namespace

int obtener_tema(int nivel) {
    if (es_bonus(nivel)) return 8;
    return static_cast<int>(floormod(floordiv(nivel - 1, 5), 8));
}

int pista_para_nivel(int nivel) {
    constexpr std::array<int, 8> themes{1, 2, 3, 4, 5, 7, 11, 13};
    int chosen_theme = 1;
    for (int theme : themes) {
        if (nivel % theme == 0 && theme > chosen_theme) chosen_theme = theme;
    }
    return chosen_theme;
}

void reproducir_musica_para_nivel(int nivel) {
    const std::string nombre_archivo = "tema" + std::to_string(pista_para_nivel(nivel)) + ".mp3";
    reproducir_musica(nombre_archivo, resource_path(nombre_archivo));
}

void reproducir_musica(const std::string& nombre_archivo, const std::string& ruta) {
    static const bool hook = (on_salir(liberar_musica_nivel), true);  // freed before the mixer closes
    (void)hook;
    // Freeing a track that still plays halts it first.
    musica_nivel.reset(Mix_LoadMUS(ruta.c_str()));
    if (!musica_nivel) return avisar_fallo(nombre_archivo);
    Mix_VolumeMusic(MIX_MAX_VOLUME);
    if (Mix_PlayMusic(musica_nivel.get(), -1) != 0) avisar_fallo(nombre_archivo);
}

void liberar_musica_nivel() {
    // Freeing halts the track only when it is the one playing; other music plays on.
    musica_nivel.reset();
}
