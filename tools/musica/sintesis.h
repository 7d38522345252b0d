#pragma once
// The synthesizer: a stereo loop buffer and the voices that play into it. Every note is
// rendered on its own and added in; whatever rings past the end of the loop wraps round to
// its start, so the loop's last bar flows into its first with nothing cut.
#include <cstddef>
#include <cstdint>
#include <vector>

constexpr int FRECUENCIA_MUESTREO = 44100;

class BufferEstereo {
public:
    explicit BufferEstereo(int64_t frames, bool circular)
        : l_(static_cast<size_t>(frames), 0.0f), r_(static_cast<size_t>(frames), 0.0f), circular_(circular) {}
    int64_t frames() const { return static_cast<int64_t>(l_.size()); }
    // Adds a sample at frame i (wrapped on a loop, dropped past the end otherwise); pan -1..1.
    void sumar(int64_t i, float v, float pan) {
        const int64_t n = frames();
        if (circular_) i = ((i % n) + n) % n;
        else if (i < 0 || i >= n) return;
        l_[size_t(i)] += v * (1.0f - pan) * 0.5f;
        r_[size_t(i)] += v * (1.0f + pan) * 0.5f;
    }
    std::vector<float>& izq() { return l_; }
    std::vector<float>& der() { return r_; }
    const std::vector<float>& izq() const { return l_; }
    const std::vector<float>& der() const { return r_; }
    bool circular() const { return circular_; }

private:
    std::vector<float> l_, r_;
    bool circular_;
};

enum class Onda { Pulso, Triangulo, Sierra, Fm, Campana, Organo };

// A pitched voice: the wave, its shape and an attack/decay/sustain/release envelope (seconds).
struct Timbre {
    Onda onda = Onda::Pulso;
    double ancho = 0.5;          // pulse duty, or FM modulation index
    double ataque = 0.005, caida = 0.1, sostenido = 0.7, relajacion = 0.08;
    double vibrato = 0.0;        // semitones of vibrato, after a short delay
    double brillo = 1.0;         // 0..1: one-pole low-pass from dull to open
    double ganancia = 1.0;
};

enum class Golpe { Bombo, Caja, Charles, CharlesAbierto, Tom };

// Notes and hits start at `inicio` frames and last `duracion` frames (before the release).
void tocar_nota(BufferEstereo& b, const Timbre& t, int64_t inicio, int64_t duracion, double midi,
                double velocidad, float pan);
// A pitch glide from midi_a to midi_b over the note (the falling jingle uses it).
void tocar_glissando(BufferEstereo& b, const Timbre& t, int64_t inicio, int64_t duracion, double midi_a,
                     double midi_b, double velocidad, float pan);
void tocar_golpe(BufferEstereo& b, Golpe g, int64_t inicio, double velocidad, float pan, double tono = 0.0);

// A few quiet echoes of the whole mix (taps, not feedback, so it wraps exactly on a loop).
void eco(BufferEstereo& b, double segundos, double ganancia, int repeticiones);
// Fades the last `segundos` of a one-shot sound down to silence.
void desvanecer(BufferEstereo& b, double segundos);
// Gentle saturation then scaling so the peak sits at `pico` (linear, below 1).
void masterizar(BufferEstereo& b, double pico);
