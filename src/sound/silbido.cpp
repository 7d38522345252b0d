#include "sound/silbido.h"
#include <chrono>
#include <cmath>
#include <cstdio>
#include <exception>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include "platform/random.h"
#include "sound/efectos.h"

namespace {

constexpr int ESPERA_MS = 5;

// Joins a thread still running when the program ends by a path that skips the exit hooks.
struct Hilo {
    std::thread t;
    ~Hilo() {
        silbido_activo = false;
        if (t.joinable()) t.join();
    }
};
Hilo hilo;

void callar_canal() {
    if (audio_abierto()) Mix_HaltChannel(canal_silbido);
}

void correr(SalidaSilbido salida) {
    try {
        loop(salida);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "trusquelo: whistle stopped: %s\n", e.what());
        callar_canal();
    }
}

}  // namespace

std::vector<int16_t> muestras_seno(double freq, double dur, double vol) {
    const int n = muestras_de(dur);
    constexpr double vibrato_freq = 6.0;
    constexpr double vibrato_depth = 0.015;
    std::vector<double> s(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / SAMPLE_RATE;
        // The phase is the momentary frequency times the time, so the wobble widens.
        const double freq_mod = freq * (1 + vibrato_depth * std::sin(DOS_PI * vibrato_freq * t));
        s[static_cast<size_t>(i)] = vol * std::sin(DOS_PI * freq_mod * t);
    }
    return a_int16(s, 32767);
}

Sonido generar_seno(double freq, double dur, double vol) { return sonido_de(muestras_seno(freq, dur, vol)); }

std::vector<double> generar_melodia(int n_notas) { return generar_melodia(n_notas, rand_int); }

std::vector<double> generar_melodia(int n_notas, const Sorteo& sorteo) {
    const int ultimo = static_cast<int>(PENTA_EXT.size()) - 1;
    std::vector<double> melodia;
    int idx = sorteo(0, ultimo);
    for (int i = 0; i < n_notas; ++i) {
        melodia.push_back(PENTA_EXT[static_cast<size_t>(idx)]);
        idx += sorteo(-1, 1);
        idx = std::max(0, std::min(idx, ultimo));
    }
    return melodia;
}

SalidaSilbido salida_mixer() {
    // The note that sounds is kept until the next one has taken channel 7 from it.
    auto sonando = std::make_shared<Sonido>();
    return {
        [sonando](double freq) {
            Sonido nota = generar_seno(freq);
            if (nota.play(canal_silbido) < 0) throw ErrorSonido(Mix_GetError());
            *sonando = std::move(nota);
        },
        [] { callar_canal(); },
        // Real time, as the device plays: a test's virtual clock belongs to the main thread.
        [](uint32_t ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); },
    };
}

void loop(const SalidaSilbido& salida) {
    while (silbido_activo) {
        const auto melodia = generar_melodia();
        for (double freq : melodia) {
            if (!silbido_activo) break;
            salida.tocar(freq);
            for (int i = 0; i < TEMPO_DELAY / ESPERA_MS; ++i) {
                if (!silbido_activo) break;
                salida.dormir(ESPERA_MS);
            }
        }
    }
    salida.callar();
}

void reproducir_silbido_async() { reproducir_silbido_async(salida_mixer()); }

void reproducir_silbido_async(SalidaSilbido salida) {
    if (!silbido_activo) return;
    static std::once_flag registrado;
    // The thread plays through the mixer: whenever the mixer closes (the exit path closes it
    // too), the whistle is stopped first.
    std::call_once(registrado, [] { antes_de_cerrar_audio(detener_silbido); });
    if (hilo.t.joinable()) {
        silbido_activo = false;
        hilo.t.join();
        silbido_activo = true;
    }
    try {
        hilo.t = std::thread(correr, std::move(salida));
    } catch (const std::system_error& e) {
        // No thread to be had (the user's limit on them reached): this hunt goes on in silence,
        // and the next whistle tries again.
        silbido_activo = false;
        std::fprintf(stderr, "trusquelo: the whistle cannot start: %s\n", e.what());
    }
}

void detener_silbido() {
    silbido_activo = false;
    // Channel 7 is not reserved: halt it only when a whistle was started, or another sound may be cut.
    if (hilo.t.joinable()) {
        callar_canal();
        hilo.t.join();
    }
}
