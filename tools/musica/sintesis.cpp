/*
 * Renders pitched notes and drum hits sample by sample and adds them to a stereo buffer, then
 * offers effects for the whole mix. A note runs through tocar_glissando, which multiplies a Voz
 * oscillator by envolvente; tocar_nota is a glide with equal ends. Drums are built from Ruido and
 * barrido instead. Voices place their samples through sumar, which decides whether sound past the
 * end wraps or is dropped. eco, desvanecer and masterizar change what is already in the buffer, so
 * they belong after the notes.
 */
#include "sintesis.h"
#include <algorithm>
#include <cmath>

namespace {

constexpr double DOS_PI = 6.283185307179586;

double frecuencia(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

// Noise that depends only on where the hit falls, so a song renders the same every time.
struct Ruido {
    uint32_t x;
    // The lowest bit is forced on because xorshift would stay at zero forever if it started there.
    explicit Ruido(uint64_t semilla) : x(static_cast<uint32_t>(semilla * 2654435761u) | 1u) {}
    float operator()() {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        return static_cast<float>(x) / 2147483648.0f - 1.0f;
    }
};

// Smooths the jump of a pulse or saw edge over one sample either side (less aliasing).
double poly_blep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// The release starts from the level reached at `fin`, so a note cut short during its attack does
// not jump. With an attack of 0.1 s and `fin` at 0.05 s, it fades from 0.5.
double envolvente(const Timbre& t, double s, double fin) {
    auto antes_de_soltar = [&](double x) {
        if (x < t.ataque) return x / t.ataque;
        x -= t.ataque;
        if (x < t.caida) return 1.0 - (1.0 - t.sostenido) * (x / t.caida);
        return t.sostenido;
    };
    if (s < fin) return antes_de_soltar(s);
    const double r = (s - fin) / t.relajacion;
    return r >= 1.0 ? 0.0 : antes_de_soltar(fin) * (1.0 - r);
}

// Oscillator state for a single note. The phase is accumulated rather than computed from time,
// which keeps the wave continuous while a glide or vibrato changes the frequency.
struct Voz {
    const Timbre& t;
    double fase = 0.0, fase_mod = 0.0, filtro = 0.0;

    // One sample at frequency f; `s` seconds into the note, for the FM index's decay.
    double muestra(double f, double s) {
        const double dt = f / FRECUENCIA_MUESTREO;
        double v = 0.0;
        switch (t.onda) {
        case Onda::Pulso: {
            v = (fase < t.ancho ? 1.0 : -1.0) + poly_blep(fase, dt);
            // Phase measured from the falling edge and wrapped into 0..1: with duty 0.25, phase
            // 0.3 gives 0.05 and phase 0.1 gives 0.85.
            double f2 = fase - t.ancho + (fase < t.ancho ? 1.0 : 0.0);
            v -= poly_blep(f2, dt);
            // A pulse of duty 0.25 averages -0.5, which is what gets subtracted here.
            v -= 2.0 * t.ancho - 1.0;  // no DC, whatever the duty
            break;
        }
        case Onda::Triangulo: v = 4.0 * std::abs(fase - 0.5) - 1.0; break;
        case Onda::Sierra: v = 2.0 * fase - 1.0 - poly_blep(fase, dt); break;
        case Onda::Fm:
        case Onda::Campana: {
            // Fm modulates at the note's own frequency, which keeps the overtones harmonic; the
            // 3.5 ratio of Campana adds partials between the harmonics, as in a bell.
            const double razon = t.onda == Onda::Fm ? 1.0 : 3.5;
            const double indice = t.ancho * std::exp(-s * (t.onda == Onda::Fm ? 3.0 : 6.0));
            v = std::sin(DOS_PI * fase + indice * std::sin(DOS_PI * fase_mod));
            fase_mod += dt * razon;
            fase_mod -= std::floor(fase_mod);
            break;
        }
        case Onda::Organo:
            v = 0.6 * std::sin(DOS_PI * fase) + 0.3 * std::sin(2 * DOS_PI * fase) +
                0.15 * std::sin(3 * DOS_PI * fase) + 0.08 * std::sin(4 * DOS_PI * fase);
            break;
        }
        fase += dt;
        fase -= std::floor(fase);
        if (t.brillo < 1.0) {
            filtro += t.brillo * (v - filtro);
            v = filtro;
        }
        return v;
    }
};

// A decaying sine whose pitch falls from f0 towards f1 (kick and toms).
double barrido(double s, double f0, double f1, double rapidez, double& fase) {
    const double f = f1 + (f0 - f1) * std::exp(-s * rapidez);
    fase += f / FRECUENCIA_MUESTREO;
    return std::sin(DOS_PI * fase);
}

}  // namespace

void tocar_glissando(BufferEstereo& b, const Timbre& t, int64_t inicio, int64_t duracion, double midi_a,
                     double midi_b, double velocidad, float pan) {
    Voz voz{t};
    const double fin = double(duracion) / FRECUENCIA_MUESTREO;
    // Rendering continues past the note's length so that the release can be heard.
    const int64_t total = duracion + int64_t(t.relajacion * FRECUENCIA_MUESTREO) + 1;
    const double g = velocidad * t.ganancia * 0.25;
    for (int64_t k = 0; k < total; ++k) {
        const double s = double(k) / FRECUENCIA_MUESTREO;
        // The glide arrives at `midi_b` when the note ends and stays there through the release.
        // The inner max avoids dividing by zero when the duration is 0.
        const double avance = std::min(1.0, double(k) / double(std::max<int64_t>(1, duracion)));
        double midi = midi_a + (midi_b - midi_a) * avance;
        // The sine is counted from 0.15 s, so vibrato enters at zero without a jump in pitch.
        if (t.vibrato > 0.0 && s > 0.15) midi += t.vibrato * std::sin(DOS_PI * 5.5 * (s - 0.15));
        const double v = voz.muestra(frecuencia(midi), s) * envolvente(t, s, fin) * g;
        b.sumar(inicio + k, float(v), pan);
    }
}

void tocar_nota(BufferEstereo& b, const Timbre& t, int64_t inicio, int64_t duracion, double midi,
                double velocidad, float pan) {
    tocar_glissando(b, t, inicio, duracion, midi, midi, velocidad, pan);
}

void tocar_golpe(BufferEstereo& b, Golpe g, int64_t inicio, double velocidad, float pan, double tono) {
    // Multiplying by 8 leaves room for the five kinds of hit, so two kinds on the same frame get
    // different seeds.
    Ruido ruido(uint64_t(inicio) * 8 + uint64_t(g) + 1);
    // Seconds per hit, in the order of the Golpe enum; a new kind needs its entry at the same
    // position.
    const double duraciones[] = {0.35, 0.22, 0.05, 0.3, 0.3};
    const int64_t total = int64_t(duraciones[int(g)] * FRECUENCIA_MUESTREO);
    double fase = 0.0, bajo = 0.0, bajo2 = 0.0;
    for (int64_t k = 0; k < total; ++k) {
        const double s = double(k) / FRECUENCIA_MUESTREO;
        const double cola = 1.0 - double(k) / double(total);  // ends at zero: no click
        double v = 0.0;
        const double n = ruido();
        switch (g) {
        case Golpe::Bombo:
            v = barrido(s, 160.0, 48.0, 35.0, fase) * std::exp(-s * 9.0) * 1.1;
            // A noise burst under a millisecond long gives the kick its click.
            if (k < 40) v += n * 0.3 * (1.0 - k / 40.0);
            break;
        case Golpe::Caja:
            // `bajo` follows the low part of the noise, and subtracting it leaves the bright part
            // for the snare.
            bajo += 0.35 * (n - bajo);
            v = (n - bajo) * std::exp(-s * 18.0) * 0.7 + barrido(s, 240.0, 180.0, 30.0, fase) * std::exp(-s * 30.0) * 0.5;
            break;
        case Golpe::Charles:
        case Golpe::CharlesAbierto:
            // Two smoothing stages in a row remove more of the lows than the snare's single one.
            // Open and closed hats share this filter and differ in decay and length.
            bajo += 0.6 * (n - bajo);
            bajo2 += 0.6 * (bajo - bajo2);
            v = (n - bajo2) * std::exp(-s * (g == Golpe::Charles ? 70.0 : 12.0)) * 0.45;
            break;
        case Golpe::Tom:
            // `tono` shifts both ends of the sweep in semitones: -12 turns 220 to 110 Hz into 110
            // to 55 Hz.
            v = barrido(s, 220.0 * std::pow(2.0, tono / 12.0), 110.0 * std::pow(2.0, tono / 12.0), 20.0, fase) *
                std::exp(-s * 12.0) * 0.8;
            break;
        }
        b.sumar(inicio + k, float(v * velocidad * cola * 0.3), pan);
    }
}

void eco(BufferEstereo& b, double segundos, double ganancia, int repeticiones) {
    // The copies hold the mix before any echo; reading from `b` would feed echoes back into later
    // ones.
    const std::vector<float> l = b.izq(), r = b.der();
    const int64_t n = b.frames(), d = int64_t(segundos * FRECUENCIA_MUESTREO);
    for (int rep = 1; rep <= repeticiones; ++rep) {
        // With a gain of 0.5 the taps sound at 0.5, 0.25 and 0.125.
        const float g = float(std::pow(ganancia, rep));
        const bool cruza = rep % 2 == 1;  // echoes bounce from side to side
        for (int64_t i = 0; i < n; ++i) {
            int64_t j = i - rep * d;
            // The remainder of a negative number is negative in C++, hence the added n: with 1000
            // frames, j = -100 reads frame 900.
            if (b.circular()) j = ((j % n) + n) % n;
            else if (j < 0) continue;
            b.izq()[size_t(i)] += g * (cruza ? r : l)[size_t(j)];
            b.der()[size_t(i)] += g * (cruza ? l : r)[size_t(j)];
        }
    }
}

void desvanecer(BufferEstereo& b, double segundos) {
    const int64_t n = b.frames(), largo = std::min(n, int64_t(segundos * FRECUENCIA_MUESTREO));
    for (int64_t i = 0; i < largo; ++i) {
        // Counts back from the end: the last frame gets gain 0, and earlier ones rise towards 1.
        const float g = float(i) / float(largo);
        b.izq()[size_t(n - 1 - i)] *= g;
        b.der()[size_t(n - 1 - i)] *= g;
    }
}

void masterizar(BufferEstereo& b, double pico) {
    auto maximo = [&] {
        // The tiny floor keeps the divisions below defined for a silent buffer. One peak for both
        // channels preserves their balance.
        float m = 1e-9f;
        for (float v : b.izq()) m = std::max(m, std::abs(v));
        for (float v : b.der()) m = std::max(m, std::abs(v));
        return m;
    };
    // Saturation rounds off the few loudest peaks, so the body of the mix can sit louder.
    const float antes = maximo();
    // Dividing by tanh(k) maps the old peak to 1, while a sample at half the peak rises to about
    // 0.72.
    const double k = 1.6, norma = std::tanh(k);
    for (auto* canal : {&b.izq(), &b.der()})
        for (float& v : *canal) v = float(std::tanh(k * v / antes) / norma);
    // Measured again because saturation changed the peak; the scaling then brings it to `pico`.
    const float despues = maximo();
    for (auto* canal : {&b.izq(), &b.der()})
        for (float& v : *canal) v = float(v * pico / despues);
}
