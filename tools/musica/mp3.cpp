/*
 * Encodes a stereo float buffer with LAME entirely in memory, then writes the result to disk in
 * one go. The order matters: settings, lame_init_params, blocks of samples, flush, and only then
 * the header, which overwrites the start of the encoded data. Failures throw, and the two deleters
 * release the encoder and the file on the way out.
 */
#include "mp3.h"
#include <lame/lame.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {
struct CerrarLame {
    void operator()(lame_global_flags* g) const { lame_close(g); }
};
struct CerrarArchivo {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// Clamping comes before scaling, so a sample beyond full scale saturates instead of overflowing
// the short: 1.2 becomes 32767.
short a_16_bits(float v) { return static_cast<short>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f)); }
}  // namespace

void escribir_mp3(const BufferEstereo& b, const std::string& ruta) {
    std::unique_ptr<lame_global_flags, CerrarLame> g(lame_init());
    if (!g) throw std::runtime_error("lame_init failed");
    lame_set_in_samplerate(g.get(), FRECUENCIA_MUESTREO);
    // Equal input and output rates keep LAME from resampling, so the frame count is preserved.
    lame_set_out_samplerate(g.get(), FRECUENCIA_MUESTREO);
    lame_set_num_channels(g.get(), 2);
    lame_set_mode(g.get(), JOINT_STEREO);
    lame_set_brate(g.get(), 160);
    lame_set_quality(g.get(), 5);
    lame_set_bWriteVbrTag(g.get(), 1);  // the header with delay and padding, for gapless decoding
    if (lame_init_params(g.get()) < 0) throw std::runtime_error("lame_init_params failed");

    const auto n = static_cast<size_t>(b.frames());
    std::vector<short> l(n), r(n);
    std::transform(b.izq().begin(), b.izq().end(), l.begin(), a_16_bits);
    std::transform(b.der().begin(), b.der().end(), r.begin(), a_16_bits);

    std::vector<unsigned char> mp3(n * 5 / 4 + 7200 + 16384);
    size_t usado = 0;
    constexpr size_t BLOQUE = 1152 * 32;
    for (size_t i = 0; i < n; i += BLOQUE) {
        const int cuantos = static_cast<int>(std::min(BLOQUE, n - i));
        // LAME's worst case is 1.25 bytes per sample plus 7200, so a full block of 36864 samples
        // needs 53280 bytes free.
        if (mp3.size() - usado < size_t(cuantos) * 5 / 4 + 7200) mp3.resize(mp3.size() * 2);
        const int k = lame_encode_buffer(g.get(), &l[i], &r[i], cuantos, mp3.data() + usado,
                                         static_cast<int>(mp3.size() - usado));
        // Zero is a normal result, since LAME may hold samples back until a later call or the
        // flush.
        if (k < 0) throw std::runtime_error("lame_encode_buffer failed: " + std::to_string(k));
        usado += size_t(k);
    }
    if (mp3.size() - usado < 7200) mp3.resize(usado + 7200);
    const int k = lame_encode_flush(g.get(), mp3.data() + usado, static_cast<int>(mp3.size() - usado));
    if (k < 0) throw std::runtime_error("lame_encode_flush failed");
    usado += size_t(k);

    // The first frame was left blank for the header; it can only be filled in now.
    std::vector<unsigned char> cabecera(8192);
    const size_t largo = lame_get_lametag_frame(g.get(), cabecera.data(), cabecera.size());
    if (largo == 0 || largo > usado) throw std::runtime_error("no gapless header");
    std::copy_n(cabecera.begin(), largo, mp3.begin());

    // Writing beside the target and renaming at the end keeps a half-written file from appearing
    // under the final name.
    const std::string temporal = ruta + ".tmp";
    {
        std::unique_ptr<std::FILE, CerrarArchivo> f(std::fopen(temporal.c_str(), "wb"));
        if (!f) throw std::runtime_error("cannot write " + temporal);
        const bool escrito = std::fwrite(mp3.data(), 1, usado, f.get()) == usado;
        // fclose flushes buffered data, so a full disk may only show here. release() stops the
        // deleter from closing the file a second time.
        if (std::fclose(f.release()) != 0 || !escrito) throw std::runtime_error("cannot write " + temporal);
    }
    if (std::rename(temporal.c_str(), ruta.c_str()) != 0) throw std::runtime_error("cannot rename to " + ruta);
}
