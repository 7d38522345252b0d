#pragma once
// The level's look and sound: its theme index into TEMAS and its looping music track.
#include <string>

// 8 on every 11th level, else the blocks of five levels cycle through 0 to 7.
int obtener_tema(int nivel);
// The largest of 1, 2, 3, 4, 5, 7, 11, 13 that divides the level.
int pista_para_nivel(int nivel);
// Loads "tema<N>.mp3" from beside the executable and loops it at full volume; on a mixer
// failure prints the two-line message and the level goes on without music.
void reproducir_musica_para_nivel(int nivel);
// The same for a given file: `nombre_archivo` names it in the message, `ruta` is opened.
void reproducir_musica(const std::string& nombre_archivo, const std::string& ruta);
// Lets the level's track go (stopping it if it is the one playing).
void liberar_musica_nivel();
