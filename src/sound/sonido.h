#pragma once
// A synthesised sound: its own interleaved stereo 16-bit buffer and the mixer chunk that
// plays it. The chunk reads the buffer in place, so the buffer must outlive the chunk.
#include <SDL_mixer.h>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

inline constexpr int SAMPLE_RATE = 44100;

// Opens the mixer at 44100 Hz, signed 16-bit, stereo, 512-sample buffers, a format the device
// may not change, since every buffer is made for it. False on failure (Mix_GetError says why).
bool audio_abrir();
// Runs the stops registered with antes_de_cerrar_audio, then closes the mixer.
void audio_cerrar();
// A stop that audio_cerrar runs before the mixer closes, at every close, for whatever plays
// through the mixer from a thread of its own.
void antes_de_cerrar_audio(std::function<void()> parar);
// Whether the mixer is open.
bool audio_abierto();

struct ErrorSonido : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Sonido {
public:
    Sonido() = default;
    // Takes interleaved frames (left, right, left, right...). Throws ErrorSonido when the
    // mixer cannot make the chunk (for instance, it is not open) or the count is odd.
    explicit Sonido(std::vector<int16_t> estereo);
    ~Sonido();
    Sonido(Sonido&& o) noexcept = default;
    Sonido& operator=(Sonido&& o) noexcept;
    Sonido(const Sonido&) = delete;
    Sonido& operator=(const Sonido&) = delete;

    // Once, full volume, on the first free channel; -1 when none is free or there is no sound.
    int play() const;
    // On that channel (-1: the first free one), replacing whatever it plays; -1 on failure.
    // `loops` more times after the first; -1 loops without end.
    int play(int channel, int loops = 0) const;

    explicit operator bool() const { return chunk_ != nullptr; }
    const std::vector<int16_t>& muestras() const { return muestras_; }
    size_t frames() const { return muestras_.size() / 2; }
    const Mix_Chunk* chunk() const { return chunk_.get(); }

private:
    struct LiberarChunk {
        void operator()(Mix_Chunk* c) const { Mix_FreeChunk(c); }
    };
    // Declared first, destroyed last: the chunk goes before the samples it reads.
    std::vector<int16_t> muestras_;
    std::unique_ptr<Mix_Chunk, LiberarChunk> chunk_;
};
