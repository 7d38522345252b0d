#pragma once
// The sounds play asks for, in one place: the effects, the whistle's start and stop, and the
// audio set-up of start-up.

// Opens the mixer at 44100 Hz, 16-bit, stereo, 512-sample buffers; ends the program on failure.
void abrir_audio();
// Makes the five effect sounds, once, before any window exists.
void preparar_sonidos();
void sonar_canica();
void sonar_eructo();
void sonar_vida_extra();
// Raises the whistle's run flag and starts the whistle thread.
void arrancar_silbido();
// Lowers the flag and halts the whistle's channel: a running whistle ends at once.
void cortar_silbido();
// Whether the whistle's run flag is up.
bool silbido_en_marcha();
