#include <gtest/gtest.h>
#include <SDL_mixer.h>
#include <fstream>
#include <string>
#include "archivos_malos.h"
#include "sound/musica.h"
#include "sound/sonido.h"
#include "sound/sonidos_muerte.h"

namespace {

class MusicaMala : public CarpetaTemporal {
protected:
    void SetUp() override {
        CarpetaTemporal::SetUp();
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        ASSERT_TRUE(audio_abrir()) << Mix_GetError();
    }
    void TearDown() override {
        soltar_sonidos_muerte();
        audio_cerrar();
    }
};

// A level's track that is not a readable file: its message, the system's reason on the second
// line, and play goes on without music; the load never waits.
TEST_F(MusicaMala, ALevelTrackThatIsNoFileSaysWhyAndPlayGoesOn) {
    for (const ArchivoMalo& caso : archivos_malos()) {
        SCOPED_TRACE(caso.que);
        const std::string r = poner(caso, "tema1.mp3");
        if (r.empty()) continue;
        PistaMusica pista;
        const std::string out = sin_bloquear(
            [&] {
                testing::internal::CaptureStdout();
                tocar_en_bucle(pista, "tema1.mp3", r);
                return testing::internal::GetCapturedStdout();
            },
            r, caso);
        EXPECT_EQ(out, "[ERROR] No se pudo cargar la música: tema1.mp3\n" + std::string(caso.razon) + "\n");
        EXPECT_FALSE(pista);
        EXPECT_EQ(Mix_PlayingMusic(), 0);
    }
}

// A track named .mp3 that holds no MP3 is refused with the decoder's own reason on the second
// line, not a tracker module's, and play goes on without music.
TEST_F(MusicaMala, ALevelTrackNamedMp3ThatIsNoMp3SaysWhyAndPlayGoesOn) {
    const struct {
        const char* que;
        std::string bytes;
    } casos[] = {
        {"empty", ""},
        {"zero bytes", std::string(4096, '\0')},
        {"text", std::string(200, 'x') + "\n"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        const std::string r = ruta("tema1.mp3");
        std::ofstream(r, std::ios::binary) << c.bytes;
        PistaMusica pista;
        testing::internal::CaptureStdout();
        tocar_en_bucle(pista, "tema1.mp3", r);
        const std::string out = testing::internal::GetCapturedStdout();
        const std::string cabecera = "[ERROR] No se pudo cargar la música: tema1.mp3\n";
        ASSERT_TRUE(out.starts_with(cabecera)) << out;
        const std::string razon = out.substr(cabecera.size());
        EXPECT_GT(razon.size(), 1u) << "no reason";
        EXPECT_TRUE(razon.ends_with("\n")) << razon;
        EXPECT_EQ(razon.find("ModPlug"), std::string::npos) << razon;
        EXPECT_FALSE(pista);
        EXPECT_EQ(Mix_PlayingMusic(), 0);
    }
}

// The game-over jingle stays silent as before (-1, nothing printed), and never waits either.
TEST_F(MusicaMala, AJingleThatIsNoFileStaysSilent) {
    for (const ArchivoMalo& caso : archivos_malos()) {
        SCOPED_TRACE(caso.que);
        const std::string r = poner(caso, "game_over.mp3");
        if (r.empty()) continue;
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        const int canal = sin_bloquear([&] { return tocar_jingle(r); }, r, caso);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
        EXPECT_EQ(canal, -1);
    }
}

}  // namespace
