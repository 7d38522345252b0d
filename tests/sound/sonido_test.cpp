/*
 * Exercises the sound type first with audio closed, then on the mixer fixture, where real channels
 * show what is playing. The checks follow one buffer through its life: built from samples, read by
 * a chunk, moved between owners, played and freed. Channel numbers are the evidence, with -1
 * meaning nothing was played.
 */
#include <gtest/gtest.h>
#include <optional>
#include "mezclador.h"
#include "sound/efectos.h"

namespace {

TEST(SonidoSinMezclador, MakingASoundFailsWithAReason) {
    ASSERT_FALSE(audio_abierto());
    try {
        // Eight samples is an even count, so the throw can't come from the odd-count refusal.
        Sonido s(std::vector<int16_t>(8, 0));
        FAIL() << "made a sound without a mixer";
    } catch (const ErrorSonido& e) {
        EXPECT_STRNE(e.what(), "");
    }
    const Sonido vacio;
    EXPECT_FALSE(vacio);
    EXPECT_EQ(vacio.play(), -1);
    EXPECT_EQ(vacio.play(7), -1);
}

class SonidoMezclador : public ConMezclador {
protected:
    static Sonido tono() { return generar_sonido_canica(); }
};

TEST_F(SonidoMezclador, MixerRunsInTheFormatOfTheBuffers) {
    int rate = 0, channels = 0;
    Uint16 format = 0;
    ASSERT_NE(Mix_QuerySpec(&rate, &format, &channels), 0);
    EXPECT_EQ(rate, 44100);
    EXPECT_EQ(format, AUDIO_S16SYS);
    EXPECT_EQ(channels, 2);
    // Passing -1 only asks for the channel count; it changes nothing.
    EXPECT_EQ(Mix_AllocateChannels(-1), 8);
}

TEST_F(SonidoMezclador, OddSampleCountIsRefused) {
    EXPECT_THROW(Sonido(std::vector<int16_t>(3, 0)), ErrorSonido);
}

TEST_F(SonidoMezclador, MovingKeepsTheBufferTheChunkReads) {
    Sonido a = tono();
    const Uint8* buffer = a.chunk()->abuf;
    Sonido b(std::move(a));
    EXPECT_FALSE(a);
    EXPECT_EQ(a.play(), -1);
    ASSERT_TRUE(b);
    EXPECT_EQ(b.chunk()->abuf, buffer);
    // The chunk points into the vector's own storage, so a move that reallocated the samples would
    // leave it dangling.
    EXPECT_EQ(b.chunk()->abuf, reinterpret_cast<const Uint8*>(b.muestras().data()));
    Sonido c;
    c = std::move(b);
    EXPECT_EQ(c.chunk()->abuf, buffer);
    EXPECT_GE(c.play(), 0);
}

TEST_F(SonidoMezclador, FreeingASoundSilencesItsChannelFirst) {
    // The optional lets the sound be destroyed mid-test, while its channel number stays usable.
    std::optional<Sonido> s = tono();
    const int canal = s->play();
    ASSERT_GE(canal, 0);
    EXPECT_TRUE(Mix_Playing(canal));
    s.reset();
    EXPECT_FALSE(Mix_Playing(canal));

    Sonido a = tono(), b = tono();
    const int canal_a = a.play();
    ASSERT_GE(canal_a, 0);
    a = std::move(b);  // the old chunk goes, and stops before its samples do
    EXPECT_FALSE(Mix_Playing(canal_a));
}

TEST_F(SonidoMezclador, OverlappingPlaysTakeFreeChannelsUntilNoneIsLeft) {
    const Sonido s = generar_sonido_eructo();  // 1.2 s: still sounding when the checks run
    std::vector<int> canales;
    for (int k = 0; k < 8; ++k) canales.push_back(s.play());
    EXPECT_EQ(canales, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(s.play(), -1) << "all eight busy: not heard";
    EXPECT_EQ(s.play(7), 7) << "a chosen channel is taken over";
    Mix_HaltChannel(-1);
}

TEST_F(SonidoMezclador, AnEmptyBufferMakesASilentSound) {
    // Zero samples is even, giving 0 frames; unlike a default-constructed sound, this one tests
    // true.
    const Sonido s(std::vector<int16_t>{});
    EXPECT_TRUE(s);
    EXPECT_EQ(s.frames(), 0u);
    s.play();
}

}  // namespace
