// The electrocution and the game over: frames and flash by the millisecond clock, the life and
// the result, the sounds and their failures, and which inputs end the game over.
#include <algorithm>
#include <cmath>
#include <set>
#include "maze/temas.h"
#include "muerte_fixture.h"
#include "sound/efectos.h"

namespace {

// What one frame of the animation left behind, seen as it is shown.
struct Vista {
    uint32_t t;
    Color lejos;          // a view pixel no spark reaches
    Color panel;          // the score panel
    Color panel_pantalla; // the panel on the display, wherever the shake put it
    int temblor;
};

class Electrocucion : public Muerte {
protected:
    std::vector<Vista> vistas;
    static constexpr int lejos_x = 850, lejos_y = 640;

    void observar() {
        reloj->al_esperar = [this] {
            vistas.push_back({reloj->ahora, surface_game.get(lejos_x, lejos_y), surface_hud.get(50, 300),
                              screen->get(GAME_W + 56, 300), TEMBLOR_FRAMES});
        };
    }
    // The animation on `vidas` lives with empty input; returns its result.
    std::string morir(int vidas, size_t guion = 5000) {
        recogedor->vidas = vidas;
        recogedor->invulnerable = 0;
        script_input(frames_vacios(guion));
        clock_juego.restart();  // as at the end of play's frame that calls it
        return animacion_electrocutado(*recogedor);
    }
};

// A frame washed by the flash: white at 200 of 255 over the picture.
Color lavado(Color c) {
    auto canal = [](int v) { return 200 + v * 55 / 255; };
    return Color(canal(c.r), canal(c.g), canal(c.b));
}
bool cerca(Color a, Color b) {
    return std::abs(a.r - b.r) <= 1 && std::abs(a.g - b.g) <= 1 && std::abs(a.b - b.b) <= 1;
}

TEST_F(Electrocucion, FramesAndFlashFollowTheMillisecondClock) {
    struct Caso {
        uint32_t paso;  // ms each frame takes; 0: the frame cap's own wait
        size_t frames;  // 0: whatever the cap gives in 2000 ms
    };
    const Surface esperada = vista_esperada();
    const Color fondo = esperada.get(lejos_x, lejos_y);
    for (const Caso c : {Caso{0, 0}, Caso{1, 2000}, Caso{100, 20}, Caso{250, 8}, Caso{300, 7}, Caso{1999, 2},
                         Caso{2000, 1}, Caso{5000, 1}}) {
        SCOPED_TRACE("step " + std::to_string(c.paso));
        nivel_real(3);
        vistas.clear();
        observar();
        reloj->paso = c.paso;
        clock_juego.restart();
        const uint32_t inicio = reloj->ahora;
        ASSERT_EQ(morir(3, 3000), "continuar");
        const size_t frames = 3000 - script_remaining();
        ASSERT_EQ(vistas.size(), frames) << "one paced wait per frame";
        if (c.frames) EXPECT_EQ(frames, c.frames);
        else EXPECT_GE(frames, 110u);
        for (size_t k = 0; k < vistas.size(); ++k) {
            SCOPED_TRACE("frame " + std::to_string(k + 1));
            EXPECT_LT(vistas[k].t - inicio, 2000u) << "a frame begun after the 2000 ms";
            if (k < 8) EXPECT_TRUE(cerca(vistas[k].lejos, lavado(fondo)));
            else EXPECT_EQ(vistas[k].lejos, fondo);
            EXPECT_EQ(vistas[k].panel, Color(20, 20, 20));
            EXPECT_EQ(vistas[k].panel_pantalla, Color(20, 20, 20));
            EXPECT_EQ(vistas[k].temblor, 1) << "set to 2, one shake used by the frame";
        }
        EXPECT_GE(reloj->ahora - inicio, 2000u);
        EXPECT_EQ(TEMBLOR_FRAMES, 1) << "play's next frame is shaken once more";
    }
    EXPECT_TRUE(cerca(lavado(Color(0, 0, 0)), Color(200, 200, 200)));
}

TEST_F(Electrocucion, TheFrozenViewShowsTheBareLevelPictureAtTheCamera) {
    const Surface esperada = vista_esperada();
    std::vector<Surface> fotos;
    reloj->al_esperar = [&] { fotos.push_back(surface_game.copy()); };
    reloj->paso = 100;
    script_input(frames_vacios(100));
    recogedor->vidas = 2;
    animacion_electrocutado(*recogedor);
    ASSERT_EQ(fotos.size(), 20u);
    // Far from the collector (no spark gets 230 px away) the last frame is the picture itself.
    const Surface& ultima = fotos.back();
    for (auto [x, y] : {std::pair{0, 0}, {895, 0}, {0, 671}, {895, 671}, {700, 600}, {60, 640}})
        EXPECT_EQ(ultima.get(x, y), esperada.get(x, y)) << x << "," << y;
    // Round the collector the sparks are drawn: the view there differs from the picture.
    int distintos = 0;
    for (int y = 322 - 40; y < 322 + 40; ++y)
        for (int x = 378 - 40; x < 378 + 40; ++x) distintos += fotos[10].get(x, y) != esperada.get(x, y);
    EXPECT_GT(distintos, 100);
}

TEST_F(Electrocucion, LifeResultAndFloatingText) {
    struct Caso {
        int vidas;
        std::string resultado;
    };
    for (const Caso& c : {Caso{5, "continuar"}, Caso{2, "continuar"}, Caso{1, "menu"}, Caso{0, "menu"}}) {
        SCOPED_TRACE("lives " + std::to_string(c.vidas));
        nivel_real(3);
        reloj->paso = 100;
        recogedor->score = 1230;
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        const std::string r = morir(c.vidas);
        const std::string salida = testing::internal::GetCapturedStdout();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_EQ(salida, "") << "sounds made and started, the jingle silent or played: no message";
        EXPECT_EQ(r, c.resultado);
        EXPECT_EQ(recogedor->vidas, c.vidas - 1);
        EXPECT_EQ(recogedor->score, 1230);
        if (r == "continuar") {
            EXPECT_EQ(recogedor->x, 42.0);
            EXPECT_EQ(recogedor->y, 42.0);
            EXPECT_EQ(recogedor->invulnerable, 60);
            EXPECT_EQ(script_remaining(), 5000u - 20);
        } else {
            EXPECT_EQ(recogedor->invulnerable, 0) << "no reset after the last life";
            // 20 frames of the animation, then the 2500 ms of the game over at 100 ms a pass.
            EXPECT_EQ(script_remaining(), 5000u - 20 - 25);
        }
        ASSERT_EQ(MENSAJES.size(), 1u);
        const MensajeFlotante& m = MENSAJES[0];
        EXPECT_NE(std::find(MENSAJES_BOOM.begin(), MENSAJES_BOOM.end(), m.texto), MENSAJES_BOOM.end());
        EXPECT_EQ(m.x, 448);
        EXPECT_EQ(m.y, 336);
        EXPECT_EQ(m.modo, "central") << "the middle of the view wherever the camera is";
        EXPECT_EQ(m.color, Color(255, 200, 50));
        EXPECT_EQ(m.tiempo, 0) << "the animation neither moves nor draws it";
    }
}

TEST_F(Electrocucion, EveryTextCanBeChosen) {
    std::set<std::string> vistos;
    reloj->paso = 1000;
    for (int k = 0; k < 60; ++k) {
        MENSAJES.clear();
        morir(3);
        vistos.insert(MENSAJES.at(0).texto);
    }
    EXPECT_EQ(vistos.size(), MENSAJES_BOOM.size());
}

TEST_F(Electrocucion, InputNeitherEndsNorShortensItButClosingTheWindowEndsTheProgram) {
    const std::vector<Event> batch = {Event::key_down(KEY_ESCAPE), Event::key_down(KEY_RETURN),
                                      Event::joy_button(0), Event::hat(0, 1), Event::hat(0, 0),
                                      Event::joy_axis(1, 1.0), Event::mouse(1), Event{EventType::Other}};
    reloj->paso = 100;
    std::vector<ScriptFrame> guion = frames_vacios(100);
    for (size_t k = 0; k < 20; ++k) guion[k].events = batch;
    script_input(guion);
    recogedor->vidas = 3;
    EXPECT_EQ(animacion_electrocutado(*recogedor), "continuar");
    EXPECT_EQ(script_remaining(), 80u);

    // On the last life, input during the animation is gone before the game over opens.
    nivel_real(3);
    script_input(guion);
    recogedor->vidas = 1;
    EXPECT_EQ(animacion_electrocutado(*recogedor), "menu");
    EXPECT_EQ(script_remaining(), 100u - 20 - 25) << "the game over ran its whole 2500 ms";

    for (size_t frame : {0u, 7u, 19u}) {
        SCOPED_TRACE("closed on frame " + std::to_string(frame + 1));
        nivel_real(3);
        guion = frames_vacios(100);
        guion[frame].events = {Event::key_down(KEY_A), Event::quit()};
        script_input(guion);
        recogedor->vidas = 1;
        EXPECT_EQ(estado_de_salida([&] { animacion_electrocutado(*recogedor); }), 0);
        EXPECT_EQ(recogedor->vidas, 1) << "no life taken";
        EXPECT_EQ(script_remaining(), 100u - frame - 1);
    }
}

TEST_F(Electrocucion, TimeSpentMakingTheSoundsCountsInTheTwoSeconds) {
    struct Caso {
        uint32_t ms;
        size_t frames;
    };
    // The first frame after a long wait is not paced: the frame clock is already behind.
    for (const Caso c : {Caso{0, 20}, Caso{150, 20}, Caso{1950, 2}, Caso{1999, 2}, Caso{2000, 0}, Caso{9000, 0}}) {
        SCOPED_TRACE(std::to_string(c.ms) + " ms");
        nivel_real(3);
        reloj->paso = 100;
        sonidos_electrocucion.zumbido = [&] {
            reloj->ahora += c.ms;
            return generar_sonido_zumbido();
        };
        EXPECT_EQ(morir(2, 100), "continuar");
        EXPECT_EQ(100 - script_remaining(), c.frames);
        EXPECT_EQ(recogedor->vidas, 1) << "the life is taken all the same";
    }
}

TEST_F(Electrocucion, AFailedSoundPrintsItsLineAndNothingElseChanges) {
    auto falla = [](const char* por_que) {
        return [por_que]() -> Sonido { throw ErrorSonido(por_que); };
    };
    struct Caso {
        bool boom_falla, zumbido_falla;
        std::string salida;
    };
    for (const Caso& c : {Caso{true, false, "Error BOOM procedural: sin canal\n"},
                          Caso{false, true, "Error sonido eléctrico: sin ruido\n"},
                          Caso{true, true, "Error BOOM procedural: sin canal\nError sonido eléctrico: sin ruido\n"}}) {
        SCOPED_TRACE(c.salida);
        nivel_real(3);
        reloj->paso = 100;
        sonidos_electrocucion = sonidos_reales;
        if (c.boom_falla) sonidos_electrocucion.boom = falla("sin canal");
        if (c.zumbido_falla) sonidos_electrocucion.zumbido = falla("sin ruido");
        for (int vidas : {2, 1}) {
            testing::internal::CaptureStdout();
            const std::string r = morir(vidas, 100);
            EXPECT_EQ(testing::internal::GetCapturedStdout(), c.salida);
            EXPECT_EQ(r, vidas == 1 ? "menu" : "continuar");
            EXPECT_EQ(recogedor->vidas, vidas - 1);
            EXPECT_EQ(MENSAJES.size(), 1u);
            MENSAJES.clear();
        }
    }

    // Without a mixer neither sound can be made: both lines, each with the mixer's reason.
    sonidos_electrocucion = sonidos_reales;
    nivel_real(3);
    audio_cerrar();
    testing::internal::CaptureStdout();
    EXPECT_EQ(morir(2, 100), "continuar");
    const std::string salida = testing::internal::GetCapturedStdout();
    EXPECT_EQ(std::count(salida.begin(), salida.end(), '\n'), 2);
    EXPECT_EQ(salida.rfind("Error BOOM procedural: ", 0), 0u) << salida;
    EXPECT_NE(salida.find("\nError sonido eléctrico: "), std::string::npos) << salida;
    EXPECT_GT(salida.size(), std::string("Error BOOM procedural: \nError sonido eléctrico: \n").size());
}

TEST_F(Electrocucion, TheBuzzLoopsOnItsChannelAndOnlyThatChannelIsHalted) {
    const Mix_Chunk* zumbido = nullptr;
    const Mix_Chunk* boom = nullptr;
    sonidos_electrocucion.zumbido = [&] {
        Sonido s = generar_sonido_zumbido();
        zumbido = s.chunk();
        return s;
    };
    sonidos_electrocucion.boom = [&] {
        Sonido s = generar_sonido_boom();
        boom = s.chunk();
        return s;
    };
    const Sonido largo = generar_sonido_eructo();  // still sounding when the animation ends
    const int canal_largo = largo.play();
    ASSERT_GE(canal_largo, 0);
    int canal_zumbido = -1, canal_boom = -1;
    reloj->al_esperar = [&] {
        for (int c = 0; c < 8; ++c) {
            if (Mix_Playing(c) && Mix_GetChunk(c) == zumbido) canal_zumbido = c;
            if (Mix_GetChunk(c) == boom) canal_boom = c;
        }
    };
    reloj->paso = 100;
    EXPECT_EQ(morir(2, 100), "continuar");
    ASSERT_GE(canal_zumbido, 0) << "the buzz played through the frames";
    EXPECT_NE(canal_zumbido, canal_largo);
    EXPECT_GE(canal_boom, 0);
    EXPECT_NE(canal_boom, canal_zumbido);
    EXPECT_FALSE(Mix_Playing(canal_zumbido) && Mix_GetChunk(canal_zumbido) == zumbido) << "the buzz stops";
    EXPECT_TRUE(Mix_Playing(canal_largo)) << "another sound plays on";
    EXPECT_EQ(Mix_GetChunk(canal_largo), largo.chunk());
    Mix_HaltChannel(canal_largo);
}

TEST_F(Electrocucion, TheLastLifeStopsTheLevelMusicAndPlaysTheJingleToItsEnd) {
    const std::string pista = wav_mudo("muerte_pista", 44100 * 4);
    reproducir_musica("tema1.mp3", pista);
    ASSERT_EQ(Mix_PlayingMusic(), 1);
    reloj->paso = 100;
    EXPECT_EQ(morir(2, 100), "continuar");
    EXPECT_EQ(Mix_PlayingMusic(), 1) << "a life lost with lives left keeps the music";

    std::vector<int> musica_en_game_over;
    reloj->al_esperar = [&] { musica_en_game_over.push_back(Mix_PlayingMusic()); };
    EXPECT_EQ(morir(1, 100), "menu");
    ASSERT_EQ(musica_en_game_over.size(), 20u + 25u);
    EXPECT_EQ(musica_en_game_over.front(), 1);
    EXPECT_EQ(musica_en_game_over.back(), 0) << "stopped before the game over";
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    liberar_musica_nivel();
    std::filesystem::remove(pista);
}

TEST_F(Electrocucion, TheJingleIsKeptUntilTheNextAndAMissingFileIsSilent) {
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    EXPECT_EQ(tocar_jingle("/nonexistent/trusquelo/game_over.mp3"), -1);
    EXPECT_EQ(tocar_jingle(""), -1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

    const std::string ruta = wav_mudo("muerte_jingle", 44100 * 5);
    const int canal = tocar_jingle(ruta);
    ASSERT_GE(canal, 0);
    const Mix_Chunk* primero = Mix_GetChunk(canal);
    EXPECT_TRUE(Mix_Playing(canal)) << "still playing after the call returned";
    EXPECT_EQ(primero->alen, 44100u * 5 * 4) << "loaded whole";
    const int otro = tocar_jingle(ruta);
    ASSERT_GE(otro, 0);
    EXPECT_TRUE(Mix_Playing(otro));
    EXPECT_EQ(Mix_Playing(-1), 1) << "the earlier jingle made way for the next";
    // A missing file after a played one: silence, and nothing left playing.
    EXPECT_EQ(tocar_jingle(ruta + ".missing"), -1);
    EXPECT_EQ(Mix_Playing(-1), 0);
    std::filesystem::remove(ruta);
}

// The sparks of one frame: born round the collector, moved once, kept while they live.
TEST_F(Electrocucion, SparksAreBornMovedAndDroppedFrameByFrame) {
    std::vector<Chispa> chispas;
    avanzar_chispas(chispas, 300, 200);
    ASSERT_EQ(chispas.size(), 20u);
    for (const Chispa& c : chispas) {
        // Already moved once by the speed it was born with (damped once since).
        EXPECT_LE(std::fabs(c.x - c.vx / 0.92 - 300), 5.0);
        EXPECT_LE(std::fabs(c.y - c.vy / 0.92 - 200), 5.0);
        EXPECT_LE(std::fabs(c.vx), 25 * 0.92);
        EXPECT_GE(c.vida, 5);
        EXPECT_LE(c.vida, 13);
    }
    // A spark born with v frames of life is drawn on v - 1 frames, so none of the first twenty
    // outlives 13 frames, and at most 13 births' worth (260) are ever drawn together.
    const std::vector<Chispa> primeras = chispas;
    size_t mayor = 0;
    for (int frame = 2; frame <= 40; ++frame) {
        avanzar_chispas(chispas, 300, 200);
        mayor = std::max(mayor, chispas.size());
        for (const Chispa& c : chispas) ASSERT_GT(c.vida, 0);
        const auto sigue = [&](const Chispa& p) {
            const double vx = p.vx * std::pow(0.92, frame - 1), vy = p.vy * std::pow(0.92, frame - 1);
            return std::any_of(chispas.begin(), chispas.end(), [&](const Chispa& c) {
                return std::fabs(c.vx - vx) < 1e-9 && std::fabs(c.vy - vy) < 1e-9 && c.color == p.color;
            });
        };
        for (const Chispa& p : primeras)
            EXPECT_EQ(sigue(p), frame <= p.vida) << "born with life " << p.vida + 1 << ", frame " << frame;
    }
    EXPECT_LE(mayor, 260u);
    EXPECT_GE(mayor, 150u);
}

TEST_F(Electrocucion, ASparkIsAWhiteRingRoundADiscOfItsColour) {
    Surface vista = Surface::opaque(200, 100);
    std::vector<Chispa> chispas;
    chispas.emplace_back(0, 0);
    chispas[0].x = 100.9;
    chispas[0].y = 50.7;
    chispas[0].color = Color(0, 200, 255);
    chispas.emplace_back(0, 0);
    chispas[1].x = 7;  // mostly outside the view: clipped, still drawn
    chispas[1].y = 20;
    chispas[1].color = Color(255, 180, 50);
    dibujar_chispas(vista, chispas, 10.5, 20.0);
    const Color blanco(255, 255, 255), negro(0, 0, 0), azul(0, 200, 255);
    struct Pixel {
        int x, y;
        Color c;
    };
    // The first centre: (100.9 - 10.5, 50.7 - 20) cut to (90, 30).
    for (const Pixel& p : {Pixel{90, 30, azul}, Pixel{93, 30, azul}, Pixel{90, 27, azul}, Pixel{87, 30, azul},
                           Pixel{94, 30, negro}, Pixel{95, 30, negro}, Pixel{96, 30, blanco}, Pixel{84, 30, blanco},
                           Pixel{90, 36, blanco}, Pixel{90, 24, blanco}, Pixel{97, 30, negro}, Pixel{90, 37, negro},
                           // the second centre (-3, 0): only its right and lower parts fall in the view
                           Pixel{0, 0, Color(255, 180, 50)}, Pixel{3, 0, blanco}, Pixel{0, 5, blanco}, Pixel{0, 7, negro}}) {
        EXPECT_EQ(vista.get(p.x, p.y), p.c) << p.x << "," << p.y;
    }
}

// The boom worked out again from its recipe on the same seeded noise.
TEST_F(Electrocucion, BoomSampleBySample) {
    seed_noise(21);
    const auto boom = muestras_boom();
    const double siguiente = noise_real(-1.0, 1.0);
    seed_noise(21);
    const int n = 15434;
    std::vector<double> ruido(n);
    for (double& r : ruido) r = noise_real(-1.0, 1.0);
    EXPECT_EQ(noise_real(-1.0, 1.0), siguiente) << "one noise value per sample";
    for (int i = 1; i < n; ++i) ruido[i] = 0.98 * ruido[i - 1] + 0.02 * ruido[i];
    ASSERT_EQ(boom.size(), size_t(n));
    int mayor = 0, distintos = 0;
    for (int k = 0; k < n; ++k) {
        const double t = double(k) / (n - 1);
        const double f = 120 * std::pow(1.0 / 6.0, t);
        const double v = (0.7 * std::sin(2 * 3.14159265358979323846 * f * t) + 0.3 * ruido[k]) * std::exp(-3 * t);
        const int esperado = int(std::trunc(v * 30000));
        if (std::abs(boom[k] - esperado) > 1) ++distintos;
        mayor = std::max(mayor, std::abs(int(boom[k])));
    }
    EXPECT_EQ(distintos, 0);
    EXPECT_LE(mayor, 30000);
    EXPECT_GT(mayor, 15000);
    // Its ends: at t = 0 only the noise sounds, at t = 1 the tone has fallen to 20 Hz.
    EXPECT_EQ(boom[0], int16_t(std::trunc(0.3 * ruido[0] * 30000)));
    EXPECT_EQ(boom[n - 1],
              int16_t(std::trunc((0.7 * std::sin(2 * 3.14159265358979323846 * 20) + 0.3 * ruido[n - 1]) *
                                 std::exp(-3.0) * 30000)));

    const Sonido s = generar_sonido_boom();
    EXPECT_EQ(s.frames(), size_t(n));
    for (size_t k = 0; k + 1 < s.muestras().size(); k += 2) ASSERT_EQ(s.muestras()[k], s.muestras()[k + 1]);
}

TEST_F(Electrocucion, BuzzIsASecondOfIndependentNoiseInEachChannel) {
    seed_noise(33);
    const auto z = muestras_zumbido();
    seed_noise(33);
    ASSERT_EQ(z.size(), 2u * 44100);
    for (size_t k = 0; k < z.size(); ++k) ASSERT_EQ(z[k], noise_int(-2000, 1999)) << "sample " << k;
    const auto [lo, hi] = std::minmax_element(z.begin(), z.end());
    EXPECT_EQ(*lo, -2000);
    EXPECT_EQ(*hi, 1999);
    size_t iguales = 0;
    for (size_t k = 0; k < z.size(); k += 2) iguales += z[k] == z[k + 1];
    EXPECT_LT(iguales, 100u) << "left and right are drawn apart";
    const Sonido s = generar_sonido_zumbido();
    EXPECT_EQ(s.frames(), 44100u);
    EXPECT_NE(s.muestras(), z) << "fresh noise at every death";
}

}  // namespace

namespace {

// The game over on a display of its own, filled with one colour as the death left it.
class GameOver : public Muerte {
protected:
    Surface falsa;
    static constexpr Color fondo{120, 200, 40};

    void pantalla(int w, int h, int screen_h) {
        falsa = Surface::opaque(w, h);
        falsa.fill(fondo);
        screen = &falsa;
        SCREEN_H = screen_h;
    }
    // Runs the screen on a script; returns the virtual time it took.
    uint32_t correr(std::vector<ScriptFrame> guion) {
        script_input(std::move(guion));
        const uint32_t t0 = reloj->ahora;
        pantalla_game_over();
        return reloj->ahora - t0;
    }
};

// The red of "GAME OVER": its bounding box on the display.
struct Caja {
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
    bool rojo_puro = false;
    int w() const { return x1 - x0 + 1; }
    int h() const { return y1 - y0 + 1; }
};
Caja caja_roja(const Surface& s) {
    Caja c;
    for (int y = 0; y < s.h(); ++y)
        for (int x = 0; x < s.w(); ++x) {
            const Color p = s.get(x, y);
            if (p.r < 150 || p.g > 40 || p.b > 40) continue;
            c.x0 = std::min(c.x0, x);
            c.x1 = std::max(c.x1, x);
            c.y0 = std::min(c.y0, y);
            c.y1 = std::max(c.y1, y);
            c.rojo_puro |= p == Color(255, 0, 0);
        }
    return c;
}

TEST_F(GameOver, LastsTwoAndAHalfSecondsByTheMillisecondClock) {
    struct Caso {
        uint32_t paso;
        size_t pasadas;  // 0: whatever the frame cap gives
    };
    for (const Caso c : {Caso{0, 0}, Caso{1, 2500}, Caso{100, 25}, Caso{1000, 3}, Caso{2499, 2}, Caso{2500, 1},
                         Caso{9000, 1}}) {
        SCOPED_TRACE("step " + std::to_string(c.paso));
        pantalla(320, 200, 200);
        reloj->paso = c.paso;
        std::vector<uint32_t> inicios;
        const uint32_t t0 = reloj->ahora;
        reloj->al_esperar = [&] { inicios.push_back(reloj->ahora - t0); };
        const uint32_t duro = correr(frames_vacios(4000));
        const size_t pasadas = 4000 - script_remaining();
        if (c.pasadas) EXPECT_EQ(pasadas, c.pasadas);
        else EXPECT_GE(pasadas, 140u) << "about 60 a second";
        EXPECT_LE(pasadas, 2500u);
        EXPECT_EQ(inicios.size(), pasadas);
        for (uint32_t t : inicios) EXPECT_LT(t, 2500u) << "a pass begun at 2500 ms or later";
        EXPECT_GE(duro, 2500u);
    }
}

// Real queued events through the platform, as the game meets them.
TEST_F(GameOver, KeysButtonsAndAnyHatMotionEndItReleasesSticksAndTheMouseDoNot) {
    auto evento = [](Uint32 tipo, auto rellenar) {
        SDL_Event e{};
        e.type = tipo;
        rellenar(e);
        return e;
    };
    auto nada = [](SDL_Event&) {};
    struct Caso {
        std::string nombre;
        SDL_Event e;
        bool termina;
    };
    const std::vector<Caso> casos = {
        {"key down", evento(SDL_KEYDOWN, [](SDL_Event& e) { e.key.keysym.sym = SDLK_q; }), true},
        {"Escape down", evento(SDL_KEYDOWN, [](SDL_Event& e) { e.key.keysym.sym = SDLK_ESCAPE; }), true},
        {"key repeat", evento(SDL_KEYDOWN, [](SDL_Event& e) { e.key.keysym.sym = SDLK_q; e.key.repeat = 1; }), false},
        {"key up", evento(SDL_KEYUP, [](SDL_Event& e) { e.key.keysym.sym = SDLK_q; }), false},
        {"button down", evento(SDL_JOYBUTTONDOWN, [](SDL_Event& e) { e.jbutton.button = 3; }), true},
        {"button up", evento(SDL_JOYBUTTONUP, [](SDL_Event& e) { e.jbutton.button = 3; }), false},
        {"hat up", evento(SDL_JOYHATMOTION, [](SDL_Event& e) { e.jhat.value = SDL_HAT_UP; }), true},
        {"hat back to centre", evento(SDL_JOYHATMOTION, [](SDL_Event& e) { e.jhat.value = SDL_HAT_CENTERED; }), true},
        {"stick", evento(SDL_JOYAXISMOTION, [](SDL_Event& e) { e.jaxis.axis = 1; e.jaxis.value = 32767; }), false},
        {"mouse button", evento(SDL_MOUSEBUTTONDOWN, [](SDL_Event& e) { e.button.button = 1; }), false},
        {"mouse motion", evento(SDL_MOUSEMOTION, nada), false},
    };
    end_script();
    reloj->paso = 100;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        pantalla(320, 200, 200);
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        SDL_Event e = c.e;
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
        const uint32_t t0 = reloj->ahora;
        pantalla_game_over();
        EXPECT_EQ(reloj->ahora - t0, c.termina ? 0u : 2500u);
        if (c.termina) {
            // It ends after its first pass has been shown: one veil over the picture.
            const Color p = falsa.get(5, 5);
            EXPECT_NEAR(p.g, 200 * 75 / 255, 1);
            EXPECT_NEAR(p.r, 120 * 75 / 255, 1);
        }
    }
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    SDL_Event cierre = evento(SDL_QUIT, nada);
    SDL_PushEvent(&cierre);
    EXPECT_EQ(estado_de_salida(pantalla_game_over), 0) << "closing the window ends the program";
}

TEST_F(GameOver, ADecidingEventDropsTheRestOfItsBatch) {
    struct Caso {
        std::string nombre;
        size_t pasada;  // the pass whose batch holds the events
        std::vector<Event> lote;
        bool sale;      // the window close is reached
        uint32_t ms;
    };
    const std::vector<Caso> casos = {
        {"key then close", 1, {Event::key_down(KEY_SPACE), Event::quit()}, false, 0},
        {"hat then close", 1, {Event::hat(0, 0), Event::quit()}, false, 0},
        {"stick and mouse then close", 1, {Event::joy_axis(0, -1), Event::mouse(3), Event::quit()}, true, 0},
        {"close then key", 1, {Event::quit(), Event::key_down(KEY_SPACE)}, true, 0},
        {"button on the fifth pass", 5, {Event::joy_axis(1, 0.9), Event::joy_button(0), Event::quit()}, false, 400},
    };
    reloj->paso = 100;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        pantalla(320, 200, 200);
        std::vector<ScriptFrame> guion = frames_vacios(100);
        guion[c.pasada - 1].events = c.lote;
        if (c.sale) {
            EXPECT_EQ(estado_de_salida([&] { correr(guion); }), 0);
        } else {
            EXPECT_EQ(correr(guion), c.ms);
            EXPECT_EQ(script_remaining(), 100 - c.pasada);
        }
    }
}

// A mark made between two passes: veiled away while the picture still sinks, left alone once a
// pass changes nothing, and veiled away again on a new display surface.
TEST_F(GameOver, OnceThePictureHasSunkNoPassIsLaidAgainUnlessTheDisplaySurfaceChanges) {
    struct Caso {
        const char* nombre;
        int marca;   // the wait after which the mark is made
        int nueva;   // the wait after which a new display surface takes the place (0: none)
        bool queda;  // the mark is still there at the end
    };
    constexpr Color marca{255, 0, 255};
    for (const Caso& c : {Caso{"before it settles", 2, 0, false}, Caso{"once settled", 60, 0, true},
                          Caso{"new surface", 60, 70, false}}) {
        SCOPED_TRACE(c.nombre);
        pantalla(640, 360, 360);
        int esperas = 0;
        reloj->al_esperar = [&] {
            ++esperas;
            if (esperas == c.nueva) {
                falsa = Surface::opaque(640, 360);
                falsa.fill(fondo);
            }
            if (esperas == c.marca || esperas == c.nueva) falsa.set(5, 5, marca);
        };
        correr(frames_vacios(200));
        EXPECT_EQ(falsa.get(5, 5), c.queda ? marca : NEGRO);
        EXPECT_EQ(falsa.get(600, 300), NEGRO);
        EXPECT_TRUE(caja_roja(falsa).rojo_puro);
    }
}

TEST_F(GameOver, RedTextCentredOnTheWholeDisplayWhileThePictureSinksIntoBlack) {
    struct Caso {
        int w, h, screen_h;
        int puntos;  // the font size: int(72 * h / SCREEN_H)
    };
    reloj->paso = 100;
    for (const Caso c : {Caso{1008, 672, 672, 72}, Caso{1920, 1080, 1080, 72}, Caso{1920, 1080, 672, 115},
                         Caso{3840, 2160, 2160, 72}, Caso{3840, 2160, 1080, 144}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " over " + std::to_string(c.screen_h));
        pantalla(c.w, c.h, c.screen_h);
        std::vector<ScriptFrame> guion = frames_vacios(1);
        guion[0].events = {Event::key_down(KEY_A)};
        correr(guion);
        // One pass: a veil at 180 of 255 leaves about 75/255 of the picture.
        EXPECT_TRUE(cerca(falsa.get(0, 0), Color(120 * 75 / 255, 200 * 75 / 255, 40 * 75 / 255)));
        EXPECT_EQ(falsa.get(c.w - 1, c.h - 1), falsa.get(0, 0));
        const Caja caja = caja_roja(falsa);
        ASSERT_GT(caja.x1, 0);
        EXPECT_TRUE(caja.rojo_puro) << "the text keeps its full red";
        EXPECT_NEAR((caja.x0 + caja.x1) / 2.0, c.w / 2.0, 3 + c.puntos * 0.05);
        EXPECT_NEAR((caja.y0 + caja.y1) / 2.0, c.h / 2.0, c.puntos * 0.2);
        // Nine monospaced letters at 0.6 em, capitals about 0.7 em high.
        EXPECT_NEAR(caja.w() / double(c.puntos), 5.3, 0.3);
        EXPECT_NEAR(caja.h() / double(c.puntos), 0.7, 0.1);

        // The whole 2500 ms: the veil compounds to black, the text stays.
        pantalla(c.w, c.h, c.screen_h);
        correr(frames_vacios(100));
        EXPECT_EQ(falsa.get(0, 0), Color(0, 0, 0));
        EXPECT_EQ(falsa.get(c.w / 2, c.h - 1), Color(0, 0, 0));
        const Caja despues = caja_roja(falsa);
        EXPECT_TRUE(despues.rojo_puro);
        EXPECT_NEAR(despues.w(), caja.w(), 2);
    }
}

}  // namespace
