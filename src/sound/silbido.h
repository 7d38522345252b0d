#pragma once
// The collector's whistle while the rabbit is berserk: a background thread plays random
// melodies note by note on channel 7 until silbido_activo falls.
#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>
#include "modelo/config.h"
#include "sound/sonido.h"

// Read by the whistle thread and written by the main thread.
inline std::atomic<bool> silbido_activo{true};
inline constexpr int canal_silbido = 7;

// One note's samples (one channel): dur * 44100 samples, truncated, with a 6 Hz vibrato.
std::vector<int16_t> muestras_seno(double freq, double dur = DUR, double vol = 0.35);
// The same note as a sound. Throws ErrorSonido when the mixer cannot make it.
Sonido generar_seno(double freq, double dur = DUR, double vol = 0.35);

// Draws a whole number from lo to hi, both included.
using Sorteo = std::function<int(int lo, int hi)>;
// A walk of n_notas notes over PENTA_EXT: a random start, then steps of -1, 0 or +1 held
// inside the scale. Draws 1 + n_notas numbers (the last step goes unused).
std::vector<double> generar_melodia(int n_notas = 10);
std::vector<double> generar_melodia(int n_notas, const Sorteo& sorteo);

// What the whistle does to the world, so tests can stand in for the mixer and the clock.
struct SalidaSilbido {
    std::function<void(double freq)> tocar;  // make the note and start it on channel 7
    std::function<void()> callar;            // halt channel 7
    std::function<void(uint32_t ms)> dormir;
};
// Notes made by generar_seno on the mixer, waits in real time.
SalidaSilbido salida_mixer();

// The thread's body: melodies while the flag holds, then channel 7 is halted.
void loop(const SalidaSilbido& salida);

// Main thread only. Starts the whistle thread when the flag is up; a thread left from an
// earlier whistle is ended and joined first, so at most one ever runs. When no thread can be
// started, one line on standard error says why and the flag falls: no whistle, nothing playing.
void reproducir_silbido_async();
void reproducir_silbido_async(SalidaSilbido salida);
// Main thread only. Clears the flag, halts channel 7 and joins the thread: when it returns,
// the whistle is silent and no thread plays through the mixer.
void detener_silbido();
