// The music files the build makes, checked as the game's mixer decodes them.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>
#include "carpeta.h"
#include "modelo/recursos.h"
#include "sound/musica.h"

namespace {

constexpr int HZ = 44100;

struct Archivo {
    std::string nombre;
    double min_s, max_s;
    bool bucle;  // played with endless looping
};

const std::vector<Archivo> ARCHIVOS = {
    {"musica_portada.mp3", 40, 120, true}, {"tema1.mp3", 40, 120, true},  {"tema2.mp3", 40, 120, true},
    {"tema3.mp3", 40, 120, true},          {"tema4.mp3", 40, 120, true},  {"tema5.mp3", 40, 120, true},
    {"tema7.mp3", 40, 120, true},          {"tema11.mp3", 40, 120, true}, {"tema13.mp3", 40, 120, true},
    {"game_over.mp3", 2, 3, false},
};

struct LiberarChunk {
    void operator()(Mix_Chunk* c) const { Mix_FreeChunk(c); }
};

// The mixer opened as the game opens it: 44.1 kHz, 16-bit, stereo.
class Musica : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
        Mix_Init(MIX_INIT_MP3);
        ASSERT_EQ(Mix_OpenAudioDevice(HZ, AUDIO_S16SYS, 2, 1024, nullptr, 0), 0) << Mix_GetError();
    }
    static void TearDownTestSuite() {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    // Decoded whole, as a sound: interleaved left/right samples.
    static std::vector<int16_t> pcm(const std::string& nombre) {
        std::unique_ptr<Mix_Chunk, LiberarChunk> c(Mix_LoadWAV(resource_path(nombre).c_str()));
        if (!c) {
            ADD_FAILURE() << nombre << ": " << Mix_GetError();
            return {};
        }
        const auto* s = reinterpret_cast<const int16_t*>(c->abuf);
        return std::vector<int16_t>(s, s + c->alen / 2);
    }
};

std::string bytes_de(const std::string& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

double dbfs(double v) { return 20.0 * std::log10(std::max(v, 1e-9) / 32768.0); }

// Longest run of frames where both channels stay under -60 dBFS.
size_t silencio_mas_largo(const std::vector<int16_t>& s) {
    size_t mas = 0, run = 0;
    for (size_t i = 0; i + 1 < s.size(); i += 2) {
        run = (std::abs(s[i]) < 33 && std::abs(s[i + 1]) < 33) ? run + 1 : 0;
        mas = std::max(mas, run);
    }
    return mas;
}

// Largest sample-to-sample jump in either channel.
int salto_mayor(const std::vector<int16_t>& s) {
    int mas = 0;
    for (size_t i = 2; i < s.size(); ++i) mas = std::max(mas, std::abs(int(s[i]) - int(s[i - 2])));
    return mas;
}

TEST_F(Musica, EveryFileLoadsAsMusicAndAsSoundWithItsLength) {
    for (const Archivo& a : ARCHIVOS) {
        SCOPED_TRACE(a.nombre);
        PistaMusica m(Mix_LoadMUS(resource_path(a.nombre).c_str()));
        ASSERT_TRUE(m) << Mix_GetError();
        const double dur_musica = Mix_MusicDuration(m.get());
        const auto s = pcm(a.nombre);
        const double dur_sonido = double(s.size() / 2) / HZ;
        EXPECT_GE(dur_sonido, a.min_s);
        EXPECT_LE(dur_sonido, a.max_s);
        // The stream and the whole decode agree: no encoder padding left in either.
        EXPECT_NEAR(dur_musica, dur_sonido, 0.01);
    }
}

TEST_F(Musica, LoudEnoughWithHeadroomForTheEffects) {
    for (const Archivo& a : ARCHIVOS) {
        SCOPED_TRACE(a.nombre);
        const auto s = pcm(a.nombre);
        ASSERT_FALSE(s.empty());
        double suma = 0;
        int pico = 0;
        for (int16_t v : s) {
            suma += double(v) * v;
            pico = std::max(pico, std::abs(int(v)));
        }
        EXPECT_GT(dbfs(std::sqrt(suma / double(s.size()))), -30.0);
        EXPECT_LE(dbfs(pico), -6.0);
    }
}

TEST_F(Musica, TheTenFilesAreDifferentMusic) {
    std::vector<std::vector<int16_t>> inicios;
    std::vector<std::string> bytes;
    for (const Archivo& a : ARCHIVOS) {
        auto s = pcm(a.nombre);
        s.resize(std::min(s.size(), size_t(2 * HZ * 2)));
        inicios.push_back(std::move(s));
        bytes.push_back(bytes_de(resource_path(a.nombre)));
    }
    for (size_t i = 0; i < ARCHIVOS.size(); ++i)
        for (size_t j = i + 1; j < ARCHIVOS.size(); ++j) {
            SCOPED_TRACE(ARCHIVOS[i].nombre + " / " + ARCHIVOS[j].nombre);
            EXPECT_NE(bytes[i], bytes[j]);
            const size_t n = std::min(inicios[i].size(), inicios[j].size());
            double dif = 0;
            for (size_t k = 0; k < n; ++k) dif += std::abs(int(inicios[i][k]) - int(inicios[j][k]));
            EXPECT_GT(dif / double(std::max<size_t>(n, 1)), 100.0);  // on average over 0.3% of full scale apart
        }
}

// The last 50 ms followed by the first 50 ms: what the listener hears where the loop turns.
TEST_F(Musica, LoopEndFlowsIntoItsStart) {
    const size_t ventana = size_t(HZ) / 20 * 2;
    for (const Archivo& a : ARCHIVOS) {
        if (!a.bucle) continue;
        SCOPED_TRACE(a.nombre);
        const auto s = pcm(a.nombre);
        ASSERT_GT(s.size(), 4 * ventana);
        std::vector<int16_t> final(s.end() - std::ptrdiff_t(ventana), s.end());
        std::vector<int16_t> principio(s.begin(), s.begin() + std::ptrdiff_t(ventana));
        std::vector<int16_t> costura = final;
        costura.insert(costura.end(), principio.begin(), principio.end());
        EXPECT_LE(silencio_mas_largo(costura), size_t(HZ / 100));
        // The step across the joint is one the music itself makes on either side of it.
        int salto = 0;
        for (size_t c = 0; c < 2; ++c) salto = std::max(salto, std::abs(int(principio[c]) - int(final[ventana - 2 + c])));
        EXPECT_LE(salto, std::max(salto_mayor(final), salto_mayor(principio)));
    }
}

// An APEv2 tag as it stands before the audio: header, items, footer, little-endian.
std::string etiqueta_ape(const std::vector<std::pair<std::string, std::string>>& campos) {
    auto le32 = [](uint32_t v) {
        std::string b(4, '\0');
        for (int i = 0; i < 4; ++i) b[size_t(i)] = char((v >> (8 * i)) & 0xFF);
        return b;
    };
    std::string items;
    for (const auto& [clave, valor] : campos) items += le32(uint32_t(valor.size())) + le32(0) + clave + '\0' + valor;
    const auto marco = [&](uint32_t banderas) {
        return "APETAGEX" + le32(2000) + le32(uint32_t(items.size() + 32)) + le32(uint32_t(campos.size())) +
               le32(banderas) + std::string(8, '\0');
    };
    constexpr uint32_t CON_CABECERA = 1u << 31, ES_CABECERA = 1u << 29;
    return marco(CON_CABECERA | ES_CABECERA) + items + marco(CON_CABECERA);
}

// Some tools leave bytes before an MP3's first frame, and the content alone then looks like no
// known kind: a track named .mp3 is played as one all the same, as the game loads its tracks.
TEST_F(Musica, AMadeTrackWithBytesBeforeItsFirstFramePlaysWhole) {
    const Carpeta carpeta;
    ASSERT_FALSE(carpeta.ruta.empty()) << "no temporary folder could be made";
    const std::vector<std::pair<std::string, std::string>> delante{
        {"16 zero bytes", std::string(16, '\0')},
        {"an APE tag", etiqueta_ape({{"Title", "Portada"}, {"Artist", "Nadie"}})},
    };
    for (const Archivo& a : ARCHIVOS) {
        const std::string original = bytes_de(resource_path(a.nombre));
        PistaMusica limpia(Mix_LoadMUS(resource_path(a.nombre).c_str()));
        ASSERT_TRUE(limpia) << Mix_GetError();
        for (const auto& [que, bytes] : delante) {
            SCOPED_TRACE(a.nombre + " with " + que + " in front");
            const std::string ruta = (carpeta.ruta / a.nombre).string();
            std::ofstream(ruta, std::ios::binary) << bytes << original;
            PistaMusica pista;
            ASSERT_TRUE(cargar_en_bucle(pista, ruta)) << Mix_GetError();
            EXPECT_EQ(Mix_PlayingMusic(), 1);
            EXPECT_NEAR(Mix_MusicDuration(pista.get()), Mix_MusicDuration(limpia.get()), 0.01);
            pista.reset();
            EXPECT_EQ(Mix_PlayingMusic(), 0);
        }
    }
}

// What the mixer plays, taken after its final mix.
struct Grabacion {
    std::mutex m;
    std::vector<int16_t> muestras;
    static void anotar(void* u, Uint8* stream, int len) {
        auto* g = static_cast<Grabacion*>(u);
        std::lock_guard<std::mutex> lock(g->m);
        const auto* s = reinterpret_cast<const int16_t*>(stream);
        g->muestras.insert(g->muestras.end(), s, s + len / 2);
    }
};

// Played with endless looping from just before the end: the stream carries on through the
// turn into the start with no gap.
TEST_F(Musica, TheMixerLoopsEachTrackWithoutAGap) {
    for (const Archivo& a : ARCHIVOS) {
        if (!a.bucle) continue;
        SCOPED_TRACE(a.nombre);
        PistaMusica m(Mix_LoadMUS(resource_path(a.nombre).c_str()));
        ASSERT_TRUE(m) << Mix_GetError();
        const double dur = Mix_MusicDuration(m.get());
        Grabacion g;
        Mix_VolumeMusic(MIX_MAX_VOLUME);
        ASSERT_EQ(Mix_PlayMusic(m.get(), -1), 0) << Mix_GetError();
        ASSERT_EQ(Mix_SetMusicPosition(dur - 0.25), 0) << Mix_GetError();
        {
            std::lock_guard<std::mutex> lock(g.m);
            g.muestras.clear();  // from here on the stream plays from the new position
        }
        Mix_SetPostMix(&Grabacion::anotar, &g);
        SDL_Delay(600);
        Mix_SetPostMix(nullptr, nullptr);
        Mix_HaltMusic();
        std::lock_guard<std::mutex> lock(g.m);
        // Skip the first buffers, mixed before the jump took effect.
        const size_t desde = std::min(g.muestras.size(), size_t(4096) * 2);
        const std::vector<int16_t> oido(g.muestras.begin() + std::ptrdiff_t(desde), g.muestras.end());
        ASSERT_GT(oido.size(), size_t(HZ / 4) * 2);
        EXPECT_LE(silencio_mas_largo(oido), size_t(HZ / 100));
        EXPECT_TRUE(Mix_PlayingMusic() == 0);
    }
}

}  // namespace
