#pragma once
// A looping music track in the mixer's music stream, owned by whoever plays it.
#include <SDL_mixer.h>
#include <memory>
#include <string>

struct LiberarMusica {
    void operator()(Mix_Music* m) const { Mix_FreeMusic(m); }
};
// Freeing a track that still plays halts it; other music plays on.
using PistaMusica = std::unique_ptr<Mix_Music, LiberarMusica>;

// Loads the track at `ruta` into `pista` (the one held before goes) and loops it at full volume.
// A track named .mp3 is read as MP3, whatever comes before its first frame; others by their content.
// False when the file cannot be read or the mixer fails (Mix_GetError says why, in the system's
// words for the file); the caller decides what that means.
bool cargar_en_bucle(PistaMusica& pista, const std::string& ruta);
// A level's track: as cargar_en_bucle, but when that fails it prints "[ERROR] No se pudo
// cargar la música: " and `nombre_archivo`, then the reason on a line of its own, and
// play goes on without that music.
void tocar_en_bucle(PistaMusica& pista, const std::string& nombre_archivo, const std::string& ruta);
