#pragma once
// A test that needs the mixer opens it on the silent driver and closes it after.
#include <gtest/gtest.h>
#include <cstdlib>
#include "sound/sonido.h"

class ConMezclador : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        ASSERT_TRUE(audio_abrir()) << Mix_GetError();
    }
    void TearDown() override { audio_cerrar(); }
};

// Whether every frame of an interleaved buffer holds the same value left and right.
inline bool canales_iguales(const std::vector<int16_t>& estereo) {
    for (size_t k = 0; k + 1 < estereo.size(); k += 2)
        if (estereo[k] != estereo[k + 1]) return false;
    return estereo.size() % 2 == 0;
}

inline int pico(const std::vector<int16_t>& s) {
    int p = 0;
    for (int16_t v : s) p = std::max(p, std::abs(static_cast<int>(v)));
    return p;
}
