/*
 * Checks how a level number selects its visual theme and its music track, and how tracks are
 * loaded, looped, replaced and freed through SDL_mixer. The selection tests are plain tables of
 * numbers. The playback tests capture stdout, because a failed load is reported there and the game
 * carries on. The current track and the mixer are shared by the whole process, so the tests that
 * start music end by releasing it.
 */
#include <gtest/gtest.h>
#include <SDL.h>
#include <SDL_mixer.h>
#include <filesystem>
#include <string>
#include "maze/temas.h"
#include "modelo/recursos.h"
#include "wav_mudo.h"

TEST(Temas, ThemeByLevel) {
    struct Caso { int desde, hasta, tema; };
    // Themes change every five levels and repeat after forty: level 65 gives (65 - 1) / 5 = 12,
    // and 12 % 8 = 4. The ranges leave out multiples of 11, which have a theme of their own.
    for (auto k : std::vector<Caso>{{1, 5, 0},   {6, 10, 1},  {12, 15, 2}, {16, 20, 3}, {21, 21, 4},
                                    {23, 25, 4}, {26, 30, 5}, {31, 32, 6}, {34, 35, 6}, {36, 40, 7},
                                    {41, 43, 0}, {45, 45, 0}, {65, 65, 4}, {81, 85, 0}}) {
        for (int n = k.desde; n <= k.hasta; ++n) EXPECT_EQ(obtener_tema(n), k.tema) << "level " << n;
    }
    // The bonus theme wins over the five-level bands; 440 would otherwise fall in band 7.
    for (int n : {11, 22, 33, 44, 55, 88, 110, 440}) EXPECT_EQ(obtener_tema(n), 8) << n;
}

TEST(Temas, TrackByLevel) {
    struct Caso { int nivel, pista; };
    // The rows fit one rule: the track is the largest of 1, 2, 3, 4, 5, 7, 11 and 13 that divides
    // the level. So 12 gives 4, 30 gives 5, and 143 = 11 * 13 gives 13.
    for (auto k : std::vector<Caso>{{1, 1},  {2, 2},   {3, 3},   {4, 4},   {5, 5},   {6, 3},  {7, 7},  {8, 4},
                                    {9, 3},  {10, 5},  {11, 11}, {12, 4},  {13, 13}, {14, 7}, {17, 1}, {19, 1},
                                    {22, 11}, {23, 1}, {26, 13}, {29, 1},  {30, 5},  {31, 1}, {39, 13}, {77, 11},
                                    {91, 13}, {143, 13}}) {
        EXPECT_EQ(pista_para_nivel(k.nivel), k.pista) << "level " << k.nivel;
    }
}

TEST(Temas, MissingTrackPrintsTwoLinesAndGoesOn) {
    testing::internal::CaptureStdout();
    reproducir_musica("tema7.mp3", "/nonexistent/dir/tema7.mp3");
    const std::string out = testing::internal::GetCapturedStdout();
    const std::string cabecera = "[ERROR] No se pudo cargar la música: tema7.mp3\n";
    // This has to stop the test on failure, since substr below throws when the output is shorter
    // than the header.
    ASSERT_EQ(out.substr(0, cabecera.size()), cabecera);
    const std::string resto = out.substr(cabecera.size());
    ASSERT_FALSE(resto.empty());
    EXPECT_EQ(resto.back(), '\n');
    EXPECT_EQ(resto.find('\n'), resto.size() - 1);  // the mixer's message, one line
    // The level's own call returns normally whether or not its track is there, and again after.
    testing::internal::CaptureStdout();
    reproducir_musica_para_nivel(7);
    reproducir_musica_para_nivel(8);
    testing::internal::GetCapturedStdout();
    liberar_musica_nivel();
}

TEST(Temas, LevelMessageNamesTheBareTrackFile) {
    // Each level looks for "tema<N>.mp3" beside the executable; a missing one is named without its path.
    struct Caso { int nivel; const char* archivo; };
    for (auto k : std::vector<Caso>{{7, "tema7.mp3"}, {8, "tema4.mp3"}, {17, "tema1.mp3"}, {26, "tema13.mp3"}}) {
        // A track that is present loads without the message, so the check applies to absent files
        // alone.
        if (std::filesystem::exists(resource_path(k.archivo))) continue;  // shipped: nothing to report
        testing::internal::CaptureStdout();
        reproducir_musica_para_nivel(k.nivel);
        const std::string out = testing::internal::GetCapturedStdout();
        const std::string cabecera = std::string("[ERROR] No se pudo cargar la música: ") + k.archivo + "\n";
        EXPECT_EQ(out.substr(0, cabecera.size()), cabecera) << "level " << k.nivel;
    }
    liberar_musica_nivel();
}

TEST(Temas, ALoadableTrackLoopsAtFullVolumeWithoutAMessage) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    // The null name asks for the default device, and 0 allows no change from the requested format.
    ASSERT_EQ(Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 2, 512, nullptr, 0), 0) << Mix_GetError();
    const std::string ruta = wav_mudo("tema_prueba");
    // A low volume first, so the full volume found later must have been set by reproducir_musica.
    Mix_VolumeMusic(10);
    testing::internal::CaptureStdout();
    reproducir_musica("tema3.mp3", ruta);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    // Passing -1 reads the volume without changing it.
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME);
    SDL_Delay(250);  // longer than the track: it loops
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    // A track that fails to load takes the old one's place: the message, then silence.
    testing::internal::CaptureStdout();
    reproducir_musica("tema7.mp3", ruta + ".missing");
    EXPECT_NE(testing::internal::GetCapturedStdout().find("tema7.mp3\n"), std::string::npos);
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    // Music plays again here so that liberar_musica_nivel has something to stop; the mixer is
    // closed after the track is freed.
    reproducir_musica("tema3.mp3", ruta);
    liberar_musica_nivel();
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    std::filesystem::remove(ruta);
}
