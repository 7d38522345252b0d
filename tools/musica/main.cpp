// Composes and renders the game's music into the folder given: the title theme, the level
// tracks and the game-over jingle, the same bytes on every run.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>
#include "canciones.h"
#include "mp3.h"

namespace {
// Peak of the master: 7.5 dB under full scale, room for the encoder's overshoot and for the
// effect sounds that play over the music.
constexpr double PICO = 0.42;
}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR\n", argv[0]);
        return 2;
    }
    const std::string carpeta = argv[1];
    // Each file: its sound made, mastered and encoded.
    std::vector<std::function<void()>> trabajos;
    auto trabajo = [&](const std::string& archivo, std::function<BufferEstereo()> hacer) {
        trabajos.push_back([=] {
            BufferEstereo b = hacer();
            masterizar(b, PICO);
            escribir_mp3(b, carpeta + "/" + archivo);
        });
    };
    for (const Cancion& c : canciones()) trabajo(c.archivo, [c] { return componer(c); });
    trabajo("game_over.mp3", jingle_game_over);

    std::atomic<size_t> siguiente{0};
    std::mutex m;
    std::vector<std::string> errores;
    auto obrero = [&] {
        for (size_t i; (i = siguiente++) < trabajos.size();) {
            try {
                trabajos[i]();
            } catch (const std::exception& e) {
                std::lock_guard<std::mutex> lock(m);
                errores.push_back(e.what());
            }
        }
    };
    const unsigned hilos = std::min(3u, std::max(1u, std::thread::hardware_concurrency()));
    std::vector<std::thread> pool;
    for (unsigned i = 0; i < hilos; ++i) pool.emplace_back(obrero);
    for (auto& t : pool) t.join();
    for (const auto& e : errores) std::fprintf(stderr, "trusquelo-musica: %s\n", e.c_str());
    return errores.empty() ? 0 : 1;
}
