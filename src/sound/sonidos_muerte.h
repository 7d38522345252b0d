#pragma once
// The electrocution's sounds: the boom and the electric buzz, made afresh at every death, and
// the game-over jingle loaded from its file. The muestras_* functions need no mixer.
#include <cstdint>
#include <string>
#include <vector>
#include "sound/sonido.h"

// The boom: 15434 samples (0.35 s), a falling 120-to-20 Hz tone over smoothed noise, dying
// away; one channel, at most 30000 in magnitude.
std::vector<int16_t> muestras_boom();
// The buzz: one second of white noise from -2000 up to 1999, interleaved, each channel its own.
std::vector<int16_t> muestras_zumbido();
// Throw ErrorSonido when the mixer cannot make them.
Sonido generar_sonido_boom();
Sonido generar_sonido_zumbido();

// Plays the boom once on the first free channel and keeps it until the next boom, so that it
// rings out whatever its caller does next. The channel, or -1 when none is free.
int tocar_boom(Sonido boom);
// Plays the buzz looping on the first free channel: that channel, or -1 when none is free.
int tocar_zumbido(const Sonido& zumbido);
// Halts the buzz on its own channel, only if that channel still plays it.
void parar_zumbido(const Sonido& zumbido, int canal);
// Loads the file whole and plays it once on the first free channel; it is kept, playing on,
// until the next jingle. The channel, or -1 when the file cannot be loaded or played.
int tocar_jingle(const std::string& ruta);
// Lets the kept boom and jingle go (before the mixer closes).
void soltar_sonidos_muerte();
