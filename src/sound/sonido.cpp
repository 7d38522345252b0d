/*
 * Opens and closes the mixer and ties each sample buffer to the chunk that plays it. Closing first
 * runs the registered stops, while the mixer still works, so that threads playing through it have
 * ended by then.
 */
#include "sound/sonido.h"

namespace {
std::vector<std::function<void()>>& paradas() {
    // Built on first use, so a stop can be registered even during static initialisation.
    static std::vector<std::function<void()>> p;
    return p;
}
}  // namespace

void antes_de_cerrar_audio(std::function<void()> parar) { paradas().push_back(std::move(parar)); }

bool audio_abrir() { return Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_S16SYS, 2, 512, nullptr, 0) == 0; }

void audio_cerrar() {
    for (const auto& parar : paradas()) parar();
    if (audio_abierto()) Mix_CloseAudio();
}

bool audio_abierto() {
    int rate = 0, channels = 0;
    Uint16 format = 0;
    return Mix_QuerySpec(&rate, &format, &channels) != 0;
}

Sonido::Sonido(std::vector<int16_t> estereo) : muestras_(std::move(estereo)) {
    if (muestras_.size() % 2 != 0) throw ErrorSonido("a stereo buffer needs an even number of samples");
    // Mix_FreeChunk leaves a quick-loaded buffer alone; it stays ours.
    chunk_.reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(muestras_.data()),
                                   static_cast<Uint32>(muestras_.size() * sizeof(int16_t))));
    if (!chunk_) throw ErrorSonido(Mix_GetError());
}

Sonido::~Sonido() { chunk_.reset(); }

Sonido& Sonido::operator=(Sonido&& o) noexcept {
    // Without this test a self-move would free the sound's own chunk.
    if (this != &o) {
        chunk_.reset();  // halts any channel still playing it, before its samples go
        muestras_ = std::move(o.muestras_);
        // The chunk's pointer stays valid: moving the vector hands over its storage without
        // changing the address.
        chunk_ = std::move(o.chunk_);
    }
    return *this;
}

int Sonido::play() const { return play(-1); }

int Sonido::play(int channel, int loops) const {
    // True of a default-made or moved-from sound.
    if (!chunk_) return -1;
    return Mix_PlayChannel(channel, chunk_.get(), loops);
}
