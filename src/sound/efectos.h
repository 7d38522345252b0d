#pragma once
// The sample-buffer helpers every synthesised sound uses, and the five effect sounds made
// once at start-up. The muestras_* functions return plain 16-bit samples (one channel) and
// need no mixer; the generar_sonido_* functions turn them into playable sounds.
#include <cstdint>
#include <numbers>
#include <vector>
#include "sound/sonido.h"

inline constexpr double DOS_PI = 2.0 * std::numbers::pi;

// Samples of a sound `dur` seconds long: dur * 44100, truncated (0 for a non-positive length).
int muestras_de(double dur);
// The time axis: n values k * (dur / n), from 0 up to dur without its end.
std::vector<double> eje_tiempo(int n, double dur);
// n uniform noise values in [-1, 1) from the sample-noise generator.
std::vector<double> ruido_uniforme(int n);
// n zeros but the first `largo`, which fall in a straight line from `alto` to exactly 0.
std::vector<double> rampa_inicial(int n, int largo, double alto);
// One repeat of the dry signal, `retardo` samples later and scaled by `ganancia`, added to it.
std::vector<double> con_eco(const std::vector<double>& seco, int retardo, double ganancia);
// Divides by the peak magnitude plus `margen`; a silent buffer stays silent.
void normalizar(std::vector<double>& onda, double margen = 0.0);
// Each value times `escala`, truncated toward zero, held to the 16-bit range (NaN gives 0).
std::vector<int16_t> a_int16(const std::vector<double>& onda, double escala);
// Each sample twice, left then right: the frames the mixer takes.
std::vector<int16_t> a_estereo(const std::vector<int16_t>& mono);

std::vector<int16_t> muestras_canica();
std::vector<int16_t> muestras_metal();
std::vector<int16_t> muestras_eructo();
std::vector<int16_t> muestras_pum();
std::vector<int16_t> muestras_vida_extra();

// Sounds from one-channel samples, the same value in both channels. Need the mixer open.
Sonido sonido_de(const std::vector<int16_t>& mono);
Sonido generar_sonido_canica();
Sonido generar_sonido_metal();
Sonido generar_sonido_eructo();
Sonido generar_sonido_pum();
Sonido generar_sonido_vida_extra();

inline Sonido sonido_canica;
inline Sonido sonido_metal;
inline Sonido sonido_eructo;
inline Sonido sonido_pum;
inline Sonido sonido_vida_extra;
