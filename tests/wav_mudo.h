#pragma once
// Silent sound files for the tests that load music or sounds through the mixer, in a folder of
// the test program's own: gone at its end, or at the next start of one if it was killed.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include "carpeta.h"

// A short stereo 16-bit WAV of silence, which the mixer loads whole or streams.
inline std::string wav_mudo(const std::string& nombre, uint32_t frames = 4410) {
    static const Carpeta carpeta;
    const auto ruta = carpeta.ruta / (nombre + ".wav");
    auto le = [](std::FILE* f, uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) std::fputc(int((v >> (8 * i)) & 0xFF), f);
    };
    const uint32_t datos = frames * 4;
    std::FILE* f = std::fopen(ruta.c_str(), "wb");
    if (!f) return ruta.string();  // the loader then says the file is missing
    std::fputs("RIFF", f);
    le(f, 36 + datos, 4);
    std::fputs("WAVEfmt ", f);
    for (auto [v, n] : {std::pair{16u, 4}, {1u, 2}, {2u, 2}, {44100u, 4}, {44100u * 4, 4}, {4u, 2}, {16u, 2}})
        le(f, v, n);
    std::fputs("data", f);
    le(f, datos, 4);
    for (uint32_t i = 0; i < datos; ++i) std::fputc(0, f);
    std::fclose(f);
    return ruta.string();
}
