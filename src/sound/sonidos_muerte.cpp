/*
 * Builds the boom and buzz as raw samples, wraps them as mixer sounds and starts them or the
 * jingle on a free channel. The mixer reads a sound's memory while it plays, so the boom and
 * jingle are held here, while the buzz stays with its caller, who must keep it alive until
 * parar_zumbido.
 */
#include "sound/sonidos_muerte.h"
#include <cmath>
#include <memory>
#include "platform/archivo.h"
#include "platform/random.h"
#include "platform/salida.h"
#include "sound/efectos.h"

namespace {
struct LiberarChunk {
    void operator()(Mix_Chunk* c) const { Mix_FreeChunk(c); }
};
Sonido boom_sonando;
std::unique_ptr<Mix_Chunk, LiberarChunk> jingle;

// What is kept here goes before the mixer closes (hooks run last added first).
void al_salir_soltar() {
    // The static initialiser runs once, so repeated deaths register a single hook.
    static const bool hook = (on_salir(soltar_sonidos_muerte), true);
    (void)hook;
}
}  // namespace

std::vector<int16_t> muestras_boom() {
    constexpr double freq_ini = 120, freq_fin = 20;
    const int n = muestras_de(0.35);  // 15434: 44100 * 0.35 falls just short of 15435
    // Runs from 0 to 1, both ends included: a position in the sound, not seconds.
    std::vector<double> t(static_cast<size_t>(n));
    for (int k = 0; k < n; ++k) t[k] = static_cast<double>(k) / (n - 1);
    auto ruido = ruido_uniforme(n);
    // Low-pass in place: each value leans on the already smoothed one before it.
    for (size_t i = 1; i < ruido.size(); ++i) ruido[i] = 0.98 * ruido[i - 1] + 0.02 * ruido[i];
    std::vector<double> onda(t.size());
    for (size_t k = 0; k < t.size(); ++k) {
        // Falls by equal ratios: halfway, 120 * (1/6)^0.5 is about 49.
        const double freqs = freq_ini * std::pow(freq_fin / freq_ini, t[k]);
        const double seno = std::sin(DOS_PI * freqs * t[k]);
        const double mezcla = 0.7 * seno + 0.3 * ruido[k];
        onda[k] = mezcla * std::exp(-3 * t[k]);
    }
    // The mix stays within 0.7 + 0.3 = 1, so 30000 never clips.
    return a_int16(onda, 30000);
}

std::vector<int16_t> muestras_zumbido() {
    std::vector<int16_t> arr(2 * static_cast<size_t>(SAMPLE_RATE));
    for (int16_t& v : arr) v = static_cast<int16_t>(noise_int(-2000, 1999));
    return arr;
}

Sonido generar_sonido_boom() { return sonido_de(muestras_boom()); }
Sonido generar_sonido_zumbido() { return Sonido(muestras_zumbido()); }

int tocar_boom(Sonido boom) {
    al_salir_soltar();
    boom_sonando = std::move(boom);  // the one before ended long ago
    return boom_sonando.play();
}

int tocar_zumbido(const Sonido& zumbido) { return zumbido.play(-1, -1); }

void parar_zumbido(const Sonido& zumbido, int canal) {
    if (canal < 0 || !zumbido) return;
    // The channel may have passed to another sound since, hence the chunk comparison.
    if (Mix_Playing(canal) && Mix_GetChunk(canal) == zumbido.chunk()) Mix_HaltChannel(canal);
}

int tocar_jingle(const std::string& ruta) {
    al_salir_soltar();
    jingle.reset();
    Datos datos;
    if (!abrir_datos(ruta, datos).empty()) return -1;
    // The 1 hands the stream to the mixer, which closes it even when loading fails.
    jingle.reset(Mix_LoadWAV_RW(datos.release(), 1));
    if (!jingle) return -1;
    Mix_VolumeChunk(jingle.get(), MIX_MAX_VOLUME);
    return Mix_PlayChannel(-1, jingle.get(), 0);
}

void soltar_sonidos_muerte() {
    boom_sonando = Sonido();
    jingle.reset();
}
