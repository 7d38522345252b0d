/*
 * Checks the synthesised sound effects on three levels: the finished mono samples of five sounds,
 * the stereo sounds the mixer plays, and the small helpers that build them. The sound tests run
 * over one table of functions and expected figures, and a second set of formulas recomputes each
 * wave for a sample-by-sample comparison. The noise generator is shared state, so two runs that
 * must match are each preceded by `seed_noise` with the same seed. Sample counts assume 44100
 * samples a second.
 */
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include "mezclador.h"
#include "platform/random.h"
#include "sound/efectos.h"

namespace {

// One row of the table: `muestras` yields the mono samples, `generar` the playable stereo sound.
// `frames` counts samples per channel and `pico` is the largest absolute value.
struct Efecto {
    std::string nombre;
    std::vector<int16_t> (*muestras)();
    Sonido (*generar)();
    int frames;
    int pico;
    int sorteos;  // noise values drawn (the burp also draws its phase)
};

// The lengths are seconds times 44100: 0.18 s gives 7938, 0.12 s gives 5292 and 1.2 s gives 52920.
// Sounds normalised to full scale peak at 32767; `canica` is not normalised and peaks wherever its
// two sines add up highest.
const std::vector<Efecto> EFECTOS = {
    {"canica", muestras_canica, generar_sonido_canica, 7938, 29374, 0},
    {"metal", muestras_metal, generar_sonido_metal, 5292, 32767, 5292},
    {"eructo", muestras_eructo, generar_sonido_eructo, 52920, 32767, 52921},
    {"pum", muestras_pum, generar_sonido_pum, 7938, 32767, 7938},
    {"vida_extra", muestras_vida_extra, generar_sonido_vida_extra, 7938, 29999, 0},
};

TEST(EfectosBuffer, LengthAndPeakOfEachSound) {
    for (uint64_t semilla : {1u, 2u, 3u}) {
        // The peaks hold for all three seeds because the noisy sounds are normalised after the
        // noise is mixed in.
        seed_noise(semilla);
        for (const auto& e : EFECTOS) {
            SCOPED_TRACE(e.nombre + " seed " + std::to_string(semilla));
            const auto s = e.muestras();
            EXPECT_EQ(static_cast<int>(s.size()), e.frames);
            EXPECT_EQ(pico(s), e.pico);
        }
    }
}

TEST(EfectosBuffer, PickUpPeaksAtItsEighthSample) {
    const auto s = muestras_canica();
    // Guards the index below: without it a short buffer would be read past its end.
    ASSERT_GT(s.size(), 8u);
    // At k = 7 the two sines give about 0.584 + 0.312 = 0.8965, and 0.8965 * 32767 truncates to
    // 29374.
    EXPECT_EQ(std::abs(s[7]), 29374);
    EXPECT_EQ(s[0], 0);
}

TEST(EfectosBuffer, NoiseDrawsAndRepeatability) {
    for (const auto& e : EFECTOS) {
        SCOPED_TRACE(e.nombre);
        // The draw count: after the sound, the generator stands where that many draws leave it.
        seed_noise(11);
        const auto a = e.muestras();
        const double siguiente = noise_real(-1.0, 1.0);
        seed_noise(11);
        // The burp's phase is drawn from another range, yet it is counted here as one more draw
        // from -1 to 1. The check relies on a draw moving the generator equally whatever its
        // range.
        for (int k = 0; k < e.sorteos; ++k) noise_real(-1.0, 1.0);
        EXPECT_EQ(noise_real(-1.0, 1.0), siguiente);

        seed_noise(11);
        EXPECT_EQ(e.muestras(), a) << "same noise, same sound";
        seed_noise(12);
        if (e.sorteos == 0) {
            EXPECT_EQ(e.muestras(), a) << "a noiseless sound never changes";
        } else {
            EXPECT_NE(e.muestras(), a) << "other noise, other sound";
        }
    }
}

// Each sound worked out again straight from its recipe, on the same seeded noise: catches a
// wrong constant, echo, envelope or order of steps that length and peak alone let through.
namespace receta {
constexpr double PI2 = 2.0 * 3.14159265358979323846;
using Onda = std::vector<double>;
double t(int k) { return k / 44100.0; }
// Draws the whole block in sample order before anything else is drawn, so the values line up with
// those the tested sound takes from the same seed.
Onda ruido(int n) {
    Onda r(static_cast<size_t>(n));
    for (double& v : r) v = noise_real(-1.0, 1.0);
    return r;
}
// Optionally divides by the peak plus `margen`, then scales and cuts the fraction off. Normalising
// with no margin needs a wave that is not all zeros. Without normalising, the values must already
// lie within -1 and 1 to fit 16 bits at this scale.
std::vector<int16_t> escalar(Onda w, double escala, double margen, bool normalizada) {
    double pico = 0;
    for (double v : w) pico = std::max(pico, std::fabs(v));
    std::vector<int16_t> s;
    for (double v : w) s.push_back(static_cast<int16_t>(std::trunc((normalizada ? v / (pico + margen) : v) * escala)));
    return s;
}
// The weights 0.6 and 0.4 add up to 1 and both envelopes only fall, so the sum stays within full
// scale without normalising.
std::vector<int16_t> canica() {
    Onda w;
    for (int k = 0; k < 7938; ++k)
        w.push_back(0.6 * std::sin(PI2 * 1800 * t(k)) * std::exp(-10 * t(k)) +
                    0.4 * std::sin(PI2 * 900 * t(k)) * std::exp(-6 * t(k)));
    return escalar(w, 32767, 0, false);
}
std::vector<int16_t> metal() {
    const Onda r = ruido(5292);
    Onda w;
    for (int k = 0; k < 5292; ++k) {
        // A straight fall over 200 samples: 0.8 at k = 0, about 0.4 at k = 100 and exactly 0 at k
        // = 199, hence the divisor 199.
        const double click = k < 200 ? 0.8 * (1 - k / 199.0) : 0.0;
        w.push_back(0.6 * std::sin(PI2 * 2500 * t(k)) * std::exp(-25 * t(k)) +
                    0.5 * r[k] * std::exp(-35 * t(k)) * 0.4 + click);
    }
    return escalar(w, 32767, 0, true);
}
std::vector<int16_t> eructo() {
    const Onda r = ruido(52920);
    // Drawn after all the noise: taking it first would shift each noise value by one place and
    // change the whole sound.
    const double fase = noise_real(0.0, 1.0);
    Onda seco;
    for (int k = 0; k < 52920; ++k) {
        // The frequency swings around 60 and stays between 30 and 90.
        const double f = 60 + 20 * std::sin(PI2 * 3 * t(k)) + 10 * std::sin(PI2 * 7 * t(k));
        // `tanh` flattens the sine's crests, since tanh(3.5) is about 0.998, which makes the tone
        // nearly square. The noise is added afterwards and is not flattened.
        seco.push_back(std::tanh(3.5 * std::sin(PI2 * f * t(k))) * (1 + 0.4 * std::sin(PI2 * 1.2 * t(k) + fase)) +
                       r[k] * 0.35 * std::exp(-3 * t(k)));
    }
    Onda w;
    // The echo starts 0.09 s in (3969 / 44100) and reads the dry signal, so it does not repeat
    // itself. The fade comes after the echo and therefore weakens both.
    for (int k = 0; k < 52920; ++k)
        w.push_back((seco[k] + (k >= 3969 ? 0.45 * seco[k - 3969] : 0.0)) * std::exp(-1.8 * t(k)));
    return escalar(w, 32767, 0, true);
}
std::vector<int16_t> pum() {
    const Onda r = ruido(7938);
    Onda seco;
    for (int k = 0; k < 7938; ++k) {
        const double click = k < 150 ? 1 - k / 149.0 : 0.0;
        seco.push_back(0.55 * r[k] * std::exp(-8 * t(k)) +
                       0.45 * std::sin(PI2 * (180 - 120 * t(k)) * t(k)) * std::exp(-10 * t(k)) + 0.35 * click);
    }
    Onda w;
    // The echo comes 0.06 s later (2646 / 44100). Unlike in the burp, the fades are already inside
    // `seco`, so the repeat carries its own fade from its start.
    for (int k = 0; k < 7938; ++k) w.push_back(seco[k] + (k >= 2646 ? 0.35 * seco[k - 2646] : 0.0));
    return escalar(w, 32767, 0, true);
}
std::vector<int16_t> vida_extra() {
    Onda w;
    // The factor climbs from 700 to 790 over 0.18 s, but it is multiplied by the time, so the
    // heard pitch climbs twice as fast, to about 880 Hz.
    for (int k = 0; k < 7938; ++k) w.push_back(std::sin(PI2 * (700 + 500 * t(k)) * t(k)) * std::exp(-4 * t(k)));
    // The tiny margin keeps the peak just under 30000, which truncation turns into 29999.
    return escalar(w, 30000, 1e-9, true);
}
}  // namespace receta

TEST(EfectosBuffer, SamplesFollowTheirRecipes) {
    const struct { std::string nombre; std::vector<int16_t> (*muestras)(); std::vector<int16_t> (*receta)(); } casos[] = {
        {"canica", muestras_canica, receta::canica}, {"metal", muestras_metal, receta::metal},
        {"eructo", muestras_eructo, receta::eructo}, {"pum", muestras_pum, receta::pum},
        {"vida_extra", muestras_vida_extra, receta::vida_extra},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        seed_noise(31);
        const auto s = c.muestras();
        seed_noise(31);
        const auto esperado = c.receta();
        ASSERT_EQ(s.size(), esperado.size());
        int distintos = 0;
        for (size_t k = 0; k < s.size(); ++k) {
            // Rounding of the last bit may move a truncation by one step, never more.
            ASSERT_LE(std::abs(s[k] - esperado[k]), 1) << "sample " << k;
            distintos += s[k] != esperado[k];
        }
        // A slightly wrong constant could keep each sample within one step and still change many
        // of them; this limit catches that.
        EXPECT_LT(distintos, 10);
    }
}

// Opens the mixer for the test that builds playable sounds; the tests on raw samples run without
// it.
class EfectosSonido : public ConMezclador {};

TEST_F(EfectosSonido, StereoFramesCarryTheSamplesInBothChannels) {
    for (const auto& e : EFECTOS) {
        SCOPED_TRACE(e.nombre);
        seed_noise(5);
        const auto mono = e.muestras();
        seed_noise(5);
        const Sonido s = e.generar();
        ASSERT_TRUE(s);
        EXPECT_EQ(static_cast<int>(s.frames()), e.frames);
        EXPECT_EQ(s.chunk()->alen, static_cast<Uint32>(e.frames * 4)) << "two 16-bit channels a frame";
        // The chunk points into the sound's own buffer, so the sound has to outlive its playback.
        EXPECT_EQ(s.chunk()->abuf, reinterpret_cast<const Uint8*>(s.muestras().data())) << "played in place";
        EXPECT_TRUE(canales_iguales(s.muestras()));
        EXPECT_EQ(s.muestras(), a_estereo(mono));
    }
}

TEST(EfectosAyudas, TimeAxisStopsOneStepShortOfTheEnd) {
    // The step is 0.18 / 7938 = 1 / 44100 s and the end point is left out, so the last value is
    // 0.18 s less one step.
    const auto t = eje_tiempo(7938, 0.18);
    ASSERT_EQ(t.size(), 7938u);
    EXPECT_EQ(t[0], 0.0);
    EXPECT_NEAR(t[1], 1.0 / 44100, 1e-15);
    EXPECT_NEAR(t.back(), 0.18 - 1.0 / 44100, 1e-12);
    EXPECT_TRUE(eje_tiempo(0, 0.18).empty());
}

TEST(EfectosAyudas, SampleCounts) {
    // 0.125 s is 5512.5 samples and the half is dropped. Negative and NaN durations must give 0,
    // because the result is used as a buffer size.
    const struct { double dur; int n; } casos[] = {
        {0.18, 7938}, {0.12, 5292}, {1.2, 52920}, {0.125, 5512}, {0.0, 0}, {-1.0, 0},
        {std::numeric_limits<double>::quiet_NaN(), 0}};
    for (const auto& c : casos) EXPECT_EQ(muestras_de(c.dur), c.n) << c.dur;
}

TEST(EfectosAyudas, ClickFallsFromItsHeightToZeroAndStaysThere) {
    const struct { int n, largo; double alto; } casos[] = {
        {5292, 200, 0.8},  // the metal clank's click
        {7938, 150, 1.0},  // the bang's
        {100, 200, 1.0},   // cut short by a short buffer
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.largo);
        const auto r = rampa_inicial(c.n, c.largo, c.alto);
        ASSERT_EQ(static_cast<int>(r.size()), c.n);
        EXPECT_EQ(r[0], c.alto);
        for (int k = 1; k < std::min(c.largo, c.n); ++k) {
            EXPECT_NEAR(r[k], c.alto * (1.0 - static_cast<double>(k) / (c.largo - 1)), 1e-12);
            EXPECT_LT(r[k], r[k - 1]);
        }
        // The ramp reaches zero at `largo - 1`, its last sample. In the short-buffer case that
        // index lies past the end and this loop does not run.
        for (int k = c.largo - 1; k < c.n; ++k) ASSERT_EQ(r[k], 0.0) << k;
    }
    // With a length of 1 the ramp formula would divide by zero, so the single sample is just the
    // height; a length of 0 gives no click.
    EXPECT_EQ(rampa_inicial(3, 1, 0.5), (std::vector<double>{0.5, 0.0, 0.0}));
    EXPECT_EQ(rampa_inicial(3, 0, 0.5), (std::vector<double>{0.0, 0.0, 0.0}));
}

TEST(EfectosAyudas, EchoIsOneRepeatOfTheDrySignal) {
    const struct { int retardo; double ganancia; } casos[] = {{3969, 0.45}, {2646, 0.35}, {1, 0.5}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.retardo);
        // An impulse: a feedback echo would sound again at twice the delay.
        std::vector<double> seco(3 * c.retardo + 2, 0.0);
        // The buffer is a little over three delays long, leaving room for a second and third
        // repeat to show up if there were any.
        seco[0] = 1.0;
        const auto onda = con_eco(seco, c.retardo, c.ganancia);
        ASSERT_EQ(onda.size(), seco.size());
        for (size_t k = 0; k < onda.size(); ++k) {
            const double esperado = k == 0 ? 1.0 : k == static_cast<size_t>(c.retardo) ? c.ganancia : 0.0;
            ASSERT_EQ(onda[k], esperado) << k;
        }
    }
    // A steady signal: nothing added before the delay, dry plus one scaled copy after.
    const std::vector<double> uno(10, 1.0);
    const auto onda = con_eco(uno, 4, 0.5);
    // A feedback echo would give 1 + 0.5 * 1.5 = 1.75 from k = 8 on instead of staying at 1.5.
    for (size_t k = 0; k < onda.size(); ++k) EXPECT_EQ(onda[k], k < 4 ? 1.0 : 1.5) << k;
    // A delay longer than the signal adds nothing.
    EXPECT_EQ(con_eco(uno, 20, 0.5), uno);
}

TEST(EfectosAyudas, NormalisingPutsThePeakAtOne) {
    std::vector<double> onda{0.2, -0.8, 0.4};
    normalizar(onda);
    EXPECT_EQ(onda, (std::vector<double>{0.25, -1.0, 0.5}));
    std::vector<double> con_margen{0.5, -1.0};
    normalizar(con_margen, 1e-9);
    EXPECT_LT(std::fabs(con_margen[1]), 1.0);
    // -1 / (1 + 1e-9) * 30000 is just above -30000 and truncates to -29999.
    EXPECT_EQ(a_int16(con_margen, 30000)[1], -29999);
    std::vector<double> silencio(4, 0.0);
    normalizar(silencio);
    EXPECT_EQ(silencio, std::vector<double>(4, 0.0)) << "no division by a zero peak";
}

TEST(EfectosAyudas, ConversionTruncatesTowardZero) {
    // -0.5 * 3 = -1.5 becomes -1, where rounding down would give -2. Values beyond 16 bits stop at
    // the limits: 2 * 32767 gives 32767 and its negative gives -32768. NaN becomes silence.
    const struct { double v, escala; int16_t esperado; } casos[] = {
        {1.0, 32767, 32767},   {-1.0, 32767, -32767}, {0.5, 3, 1},     {-0.5, 3, -1},
        {0.99999, 1, 0},       {-0.99999, 1, 0},      {2.0, 32767, 32767}, {-2.0, 32767, -32768},
        {std::numeric_limits<double>::quiet_NaN(), 32767, 0}};
    for (const auto& c : casos) EXPECT_EQ(a_int16({c.v}, c.escala)[0], c.esperado) << c.v;
}

TEST(EfectosAyudas, StereoDoublesEverySample) {
    EXPECT_EQ(a_estereo({1, -2, 32767}), (std::vector<int16_t>{1, 1, -2, -2, 32767, 32767}));
    EXPECT_TRUE(a_estereo({}).empty());
}

}  // namespace
