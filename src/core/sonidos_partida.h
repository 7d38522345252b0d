#pragma once
// The audio of a game: set up at start-up, and the whistle's start as the carrot asks for it.
// Play uses the sound objects and detener_silbido of sound/ directly.
#include "sound/efectos.h"
#include "sound/silbido.h"

// Opens the mixer at 44100 Hz, 16-bit, stereo, 512-sample buffers; ends the program on failure.
void abrir_audio();
// Makes the five effect sounds, once, before any window exists.
void preparar_sonidos();
// Raises the whistle's run flag and starts the whistle thread.
void arrancar_silbido();
