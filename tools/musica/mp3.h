#pragma once
#include <string>
#include "sintesis.h"

// Encodes the buffer (samples in -1..1) as a 44.1 kHz stereo MP3 at `ruta`. The file carries
// the encoder's gapless header, so a decoder that reads it gives back exactly the frames
// rendered, with the encoder's delay and padding cut off: a loop then joins end to start.
// Throws std::runtime_error on failure.
void escribir_mp3(const BufferEstereo& b, const std::string& ruta);
