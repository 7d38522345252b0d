/*
 * Builds the effect sounds from formulas, with no audio files. Each muestras_* function lays out a
 * time axis, computes one double per sample from decaying sines, some with noise, clicks or an
 * echo, and ends in a_int16; all but muestras_canica are first scaled to their peak. sonido_de
 * then doubles the samples into stereo frames for a Sonido. The noise is drawn in sequence from a
 * generator, so the order of the draws decides the samples.
 */
#include "sound/efectos.h"
#include <algorithm>
#include <cmath>
#include "platform/random.h"

// The negated test also sends NaN to 0, where `dur <= 0.0` would let it reach the integer cast.
int muestras_de(double dur) {
    if (!(dur > 0.0)) return 0;
    return static_cast<int>(dur * SAMPLE_RATE);
}

std::vector<double> eje_tiempo(int n, double dur) {
    std::vector<double> t(static_cast<size_t>(std::max(n, 0)));
    // Dividing by n rather than by the sample rate makes the axis span `dur` even when the count
    // was truncated: n = 4 and dur = 2 give 0, 0.5, 1, 1.5. With n = 0 the quotient goes unused.
    const double paso = dur / n;
    for (size_t k = 0; k < t.size(); ++k) t[k] = static_cast<double>(k) * paso;
    return t;
}

std::vector<double> ruido_uniforme(int n) {
    std::vector<double> r(static_cast<size_t>(std::max(n, 0)));
    for (double& v : r) v = noise_real(-1.0, 1.0);
    return r;
}

std::vector<double> rampa_inicial(int n, int largo, double alto) {
    std::vector<double> r(static_cast<size_t>(std::max(n, 0)), 0.0);
    // Dividing by largo - 1 puts the last step exactly at 0: largo = 5 and alto = 0.8 give 0.8,
    // 0.6, 0.4, 0.2, 0. A one-sample ramp would divide by zero, so it is just `alto`.
    for (int k = 0; k < std::min(largo, n); ++k)
        r[k] = largo > 1 ? alto * (1.0 - static_cast<double>(k) / (largo - 1)) : alto;
    return r;
}

std::vector<double> con_eco(const std::vector<double>& seco, int retardo, double ganancia) {
    std::vector<double> onda = seco;
    if (retardo < 0) return onda;
    // Reads the dry signal, not `onda`, so the repeat is not itself repeated. The length stays the
    // same, which cuts off any echo past the end.
    for (size_t k = static_cast<size_t>(retardo); k < seco.size(); ++k)
        onda[k] += ganancia * seco[k - static_cast<size_t>(retardo)];
    return onda;
}

void normalizar(std::vector<double>& onda, double margen) {
    double pico = 0.0;
    for (double v : onda) pico = std::max(pico, std::fabs(v));
    const double divisor = pico + margen;
    // Silence with no margin would otherwise become 0 / 0, NaN in every sample.
    if (!(divisor > 0.0)) return;
    for (double& v : onda) v /= divisor;
}

std::vector<int16_t> a_int16(const std::vector<double>& onda, double escala) {
    std::vector<int16_t> s(onda.size());
    for (size_t k = 0; k < onda.size(); ++k) {
        const double v = onda[k] * escala;
        // The clamp must precede the cast, since converting an out-of-range double is undefined;
        // clamp lets NaN through, hence its own test. 0.5 at scale 32767 is 16383.5, stored as
        // 16383.
        s[k] = std::isnan(v) ? 0 : static_cast<int16_t>(std::clamp(std::trunc(v), -32768.0, 32767.0));
    }
    return s;
}

std::vector<int16_t> a_estereo(const std::vector<int16_t>& mono) {
    std::vector<int16_t> frames(mono.size() * 2);
    for (size_t k = 0; k < mono.size(); ++k) frames[2 * k] = frames[2 * k + 1] = mono[k];
    return frames;
}

namespace {

// One value per sample: f(k, t_k) over the time axis.
template <class F>
std::vector<double> por_muestra(const std::vector<double>& t, F f) {
    std::vector<double> v(t.size());
    for (size_t k = 0; k < t.size(); ++k) v[k] = f(k, t[k]);
    return v;
}

// The time axis of a noisy sound and its noise, drawn first.
struct Ruidoso {
    std::vector<double> t, r;
    explicit Ruidoso(double dur) : t(eje_tiempo(muestras_de(dur), dur)), r(ruido_uniforme(muestras_de(dur))) {}
    int n() const { return static_cast<int>(t.size()); }
};

// The noisy sounds end the same way: peak at full scale, then 16-bit.
std::vector<int16_t> a_escala_completa(std::vector<double> wave) {
    normalizar(wave);
    return a_int16(wave, 32767);
}

}  // namespace

std::vector<int16_t> muestras_canica() {
    const double dur = 0.18;
    const auto t = eje_tiempo(muestras_de(dur), dur);
    const auto wave = por_muestra(t, [](size_t, double tk) {
        const double wave1 = 0.6 * std::sin(DOS_PI * 1800 * tk) * std::exp(-10 * tk);
        const double wave2 = 0.4 * std::sin(DOS_PI * 900 * tk) * std::exp(-6 * tk);
        return wave1 + wave2;
    });
    return a_int16(wave, 32767);  // not normalised: peaks below full scale
}

std::vector<int16_t> muestras_metal() {
    const Ruidoso base(0.12);
    const auto& r = base.r;
    const auto click = rampa_inicial(base.n(), 200, 0.8);
    // The tone starts at zero, so the attack comes from the click and the noise; the click is over
    // after 200 samples, about 4.5 ms.
    return a_escala_completa(por_muestra(base.t, [&](size_t k, double tk) {
        const double tone = std::sin(DOS_PI * 2500 * tk) * std::exp(-25 * tk);
        const double noise = r[k] * std::exp(-35 * tk) * 0.4;
        return 0.6 * tone + 0.5 * noise + click[k];
    }));
}

std::vector<int16_t> muestras_eructo() {
    const Ruidoso base(1.2);
    const auto& t = base.t;
    const auto& r = base.r;
    const double fase = noise_real(0.0, 1.0);  // drawn after the noise, used as radians
    const auto seco = por_muestra(t, [&](size_t k, double tk) {
        const double freq = 60 + 20 * std::sin(DOS_PI * 3 * tk) + 10 * std::sin(DOS_PI * 7 * tk);
        // tanh flattens the tops of the sine (3.5 comes out near 0.998), which adds overtones;
        // `mod` then swings the level between 0.6 and 1.4.
        const double dist = std::tanh(3.5 * std::sin(DOS_PI * freq * tk));
        const double ruido = r[k] * 0.35 * std::exp(-3 * tk);
        const double mod = 1 + 0.4 * std::sin(DOS_PI * 1.2 * tk + fase);
        return dist * mod + ruido;
    });
    const auto con_repeticion = con_eco(seco, 3969, 0.45);  // 0.09 s
    // The envelope comes after the echo and shapes it too.
    return a_escala_completa(por_muestra(t, [&](size_t k, double tk) { return con_repeticion[k] * std::exp(-1.8 * tk); }));
}

std::vector<int16_t> muestras_pum() {
    const Ruidoso base(0.18);
    const auto& r = base.r;
    const auto click = rampa_inicial(base.n(), 150, 1.0);
    const auto seco = por_muestra(base.t, [&](size_t k, double tk) {
        const double ruido = r[k] * std::exp(-8 * tk);
        // The phase is freq * tk, so the pitch heard falls twice as fast as `freq`: 180 - 240 *
        // tk, about 137 Hz at the end.
        const double freq = 180 - 120 * tk;
        const double boom = std::sin(DOS_PI * freq * tk) * std::exp(-10 * tk);
        return 0.55 * ruido + 0.45 * boom + 0.35 * click[k];
    });
    return a_escala_completa(con_eco(seco, 2646, 0.35));  // 0.06 s
}

std::vector<int16_t> muestras_vida_extra() {
    const double dur = 0.18;
    const auto t = eje_tiempo(muestras_de(dur), dur);
    auto onda = por_muestra(t, [](size_t, double tk) {
        // The pitch heard is 700 + 1000 * tk for the same reason, reaching 880 Hz at 0.18 s.
        const double frec = 700 + 500 * tk;
        return std::sin(DOS_PI * frec * tk) * std::exp(-4 * tk);
    });
    normalizar(onda, 1e-9);  // the margin keeps the peak just under 30000
    return a_int16(onda, 30000);
}

Sonido sonido_de(const std::vector<int16_t>& mono) { return Sonido(a_estereo(mono)); }
Sonido generar_sonido_canica() { return sonido_de(muestras_canica()); }
Sonido generar_sonido_metal() { return sonido_de(muestras_metal()); }
Sonido generar_sonido_eructo() { return sonido_de(muestras_eructo()); }
Sonido generar_sonido_pum() { return sonido_de(muestras_pum()); }
Sonido generar_sonido_vida_extra() { return sonido_de(muestras_vida_extra()); }
