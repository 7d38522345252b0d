/*
 * Drives the collecting phase one frame at a time and checks the global game state and the
 * recorded screen calls afterwards. A test lays out an open room with sala_en_juego, places
 * droppings, rats or the carrot by hand, then runs paso_limpieza for the phase alone or
 * frame_principal for a whole frame. Map, rats, score and level are shared globals, so loops that
 * use the room rebuild it for the next case. A far dropping at (20, 30) keeps the level open;
 * without one, taking the last dropping closes the level within the same call. Scripted input has
 * to be loaded before frame_principal or the burp pause runs.
 */
#include <SDL_mixer.h>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include "core/limpieza.h"
#include "core/siembra.h"
#include "maze/temas.h"
#include "partida.h"
#include "wav_mudo.h"

namespace {

using Limpieza = Partida;

TEST_F(Limpieza, DroppingsAndTheCarrotAreTakenStrictlyUnder22Pixels) {
    struct Caso {
        double dx, dy;
        bool tomada;
    };
    // The diagonal pairs show that the distance is Euclidean and not per axis: 15.557 on both axes
    // gives about 22.001 and misses, 15.55 gives about 21.991 and takes.
    const Caso casos[] = {{22, 0, false}, {21.99, 0, true}, {0, -22, false}, {0, 21.9, true},
                          {15.557, 15.557, false}, {15.55, 15.55, true}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(std::to_string(k.dx) + "," + std::to_string(k.dy));
        sala_en_juego(centro(8) + k.dx, centro(8) + k.dy);
        cagadas = {{8, 8}, {20, 30}};
        paso_limpieza();
        EXPECT_EQ(cagadas.count({8, 8}) == 0, k.tomada);
        EXPECT_EQ(recogedor->score, k.tomada ? 10 : 0);

        sala_en_juego(centro(8) + k.dx, centro(8) + k.dy);
        // The near dropping is left out here, so a change of state or mode can come from the
        // carrot alone.
        cagadas = {{20, 30}};
        zanahoria_pos = PuntoMundo{int(centro(8)), int(centro(8))};
        zanahoria_activa = true;
        paso_limpieza();
        EXPECT_EQ(!zanahoria_activa, k.tomada);
        EXPECT_EQ(estado, k.tomada ? "BERSERKER" : "LIMPIANDO");
        EXPECT_EQ(conejo->modo, k.tomada ? "berserker" : "siembra");
        EXPECT_EQ(recogedor->silbando, k.tomada);
        EXPECT_EQ(silbido_activo.load(), k.tomada);
        detener_silbido();
    }
}

TEST_F(Limpieza, OneDroppingPerFrame) {
    // Cells are 28 pixels wide, so the collector stands 14 pixels from both centres and both
    // droppings are within reach. The size checks show that one of them waits for the next frame.
    sala_en_juego(centro(8) + 14, centro(8));  // between (8, 8) and (8, 9)
    cagadas = {{8, 8}, {8, 9}, {20, 30}};
    script_input(frames_vacios(3));
    frame_principal();
    EXPECT_EQ(cagadas.size(), 2u);
    EXPECT_EQ(recogedor->score, 10);
    frame_principal();
    EXPECT_EQ(cagadas.size(), 1u);
    EXPECT_EQ(recogedor->score, 20);
}

TEST_F(Limpieza, RatsCatchStrictlyUnder20PixelsAndOnlyWithoutInvulnerability) {
    struct Caso {
        double d;
        int invulnerable;
        bool atrapa;
    };
    // With invulnerable 1 the field is set to 2 and the update leaves 1, which still protects at 5
    // pixels. With 0 it goes from 1 to 0 before the rats are checked, so the catch counts.
    const Caso casos[] = {{20, 0, false}, {19.99, 0, true}, {5, 1, false}, {0, 30, false}, {0, 0, true}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(std::to_string(k.d) + " px, invulnerable " + std::to_string(k.invulnerable));
        sala_en_juego(centro(10), centro(10));
        recogedor->invulnerable = k.invulnerable + 1;  // the collector's update counts one off first
        cagadas = {{20, 30}};
        rata_quieta(centro(10) + k.d, centro(10));
        // The room setup does not clear the recorded calls, so a death from the previous case
        // would be counted again.
        llamadas.clear();
        paso_limpieza();
        EXPECT_EQ(llamadas.size(), k.atrapa ? 1u : 0u);
        EXPECT_EQ(ratas.size(), k.atrapa ? 0u : 1u);
        EXPECT_EQ(recogedor->vidas, k.atrapa ? 2 : 3);
    }
}

TEST_F(Limpieza, ACatchWithLivesLeftRestartsTheCollectorAndTheOtherRatsStillMove) {
    sala_en_juego(centro(10), centro(10));
    cagadas = {{20, 30}};
    estado = "BERSERKER";  // as on the frame the carrot is eaten
    rata_quieta(centro(10) + 5, centro(10));
    // The speed is set before the next rat is added, so the test does not depend on references
    // surviving a later emplace_back.
    Rata& otra = rata_quieta(centro(10) + 8, centro(10) + 3);
    otra.vel = 1;
    Rata& lejos = rata_quieta(centro(30), centro(20));
    lejos.vel = 1;
    // Copied before the step, because removing the first rat shifts the others down and the far
    // one ends up at index 1.
    const double lejos_x = lejos.x;
    paso_limpieza();
    ASSERT_EQ(llamadas, std::vector<std::string>{"muerte"});
    EXPECT_EQ(estado, "LIMPIANDO");
    // 42 is the centre of start cell 1: 28 + 14.
    EXPECT_DOUBLE_EQ(recogedor->x, 42);
    EXPECT_DOUBLE_EQ(recogedor->y, 42);
    // Still the full 60, since the collector's own countdown ran earlier in the frame than the
    // catch that reset it.
    EXPECT_EQ(recogedor->invulnerable, 60);
    // The second rat was close too, but the collector had gone back and was invulnerable.
    ASSERT_EQ(ratas.size(), 2u);
    EXPECT_LT(ratas[1].x, lejos_x);  // the far rat moved once, toward the start cell
}

TEST_F(Limpieza, TheLastLifeEndsTheGameAndSkipsTheRestOfTheFrame) {
    sala_en_juego(centro(10), centro(10));
    recogedor->vidas = 1;
    recogedor->score = 340;
    nivel = 4;
    cagadas = {};  // the last dropping was taken as well: no level end after a game over
    rata_quieta(centro(10), centro(10));
    // A second rat on the same spot would record another death if the loop went on after the game
    // over.
    rata_quieta(centro(10), centro(10));
    EXPECT_FALSE(paso_limpieza());
    const std::vector<std::string> esperado{"muerte", "iniciales record", "titulo"};
    EXPECT_EQ(llamadas, esperado);
    ASSERT_EQ(HIGHSCORES.size(), 1u);
    // The entry must be built before the title screen starts a new game, which puts level and
    // score back to 1 and 0.
    EXPECT_EQ(HIGHSCORES[0], (Highscore{"XYZ", 340, 4, "NORMAL"}));
    EXPECT_EQ(estado, "SEMBRANDO");
    EXPECT_EQ(nivel, 1);
    EXPECT_EQ(recogedor->score, 0);
    EXPECT_EQ(recogedor->vidas, 3);
    EXPECT_TRUE(ratas.empty());
}

TEST_F(Limpieza, ACatchOnTheLastDroppingWithALifeLeftStillEndsTheLevel) {
    sala_en_juego(centro(5), centro(5));
    recogedor->vidas = 2;
    // Traced through the frame: the dropping makes the score 10, the catch lowers the lives from 2
    // to 1, and the summary then reports level 2, score 10, lives 1.
    cagadas = {{5, 5}};
    rata_quieta(centro(5) + 3, centro(5));
    script_input(frames_vacios(5));
    frame_principal();
    // The dropping first, then the catch, then the level end with what is left.
    EXPECT_EQ(llamadas, (std::vector<std::string>{"muerte", "resumen 2 10 1"}));
    EXPECT_EQ(nivel, 3);
    EXPECT_EQ(estado, "SEMBRANDO");
    EXPECT_TRUE(ratas.empty());
    // The same frame shows the new level, still without droppings.
    for (int y = 0; y < GAME_H; ++y)
        for (int x = 0; x < GAME_W; ++x) ASSERT_NE(surface_game.get(x, y), MARRON) << x << "," << y;
}

TEST_F(Limpieza, ExtraLivesAt20000And50000ThenEvery25000) {
    struct Caso {
        int score, siguiente;
        bool vida;
        int despues;
    };
    // The first gap is 30000 points and the later ones 25000. Reaching the threshold exactly is
    // enough, and 10 points below it gives nothing.
    const Caso casos[] = {{19990, 20000, false, 20000}, {20000, 20000, true, 50000}, {49990, 50000, false, 50000},
                          {50000, 50000, true, 75000}, {75000, 75000, true, 100000}, {100000, 100000, true, 125000}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.score);
        Recogedor r;
        r.score = k.score;
        r.siguiente_vida = k.siguiente;
        MENSAJES.clear();
        detectar_si_vida_extra(r);
        EXPECT_EQ(r.vidas, k.vida ? 4 : 3);
        EXPECT_EQ(r.siguiente_vida, k.despues);
        ASSERT_EQ(MENSAJES.size(), k.vida ? 1u : 0u);
        if (k.vida) {
            EXPECT_EQ(MENSAJES[0].texto, "VIDA EXTRA");
            EXPECT_DOUBLE_EQ(MENSAJES[0].x, 448);
            EXPECT_DOUBLE_EQ(MENSAJES[0].y, 336);
            EXPECT_EQ(MENSAJES[0].modo, "central");
            EXPECT_EQ(MENSAJES[0].color, Color(255, 255, 0));
        }
    }
    // Through collection: 19990 and one dropping give the life in that frame.
    sala_en_juego(centro(5), centro(5));
    // The fresh collector still waits for its first threshold, so 19990 + 10 reaches 20000 and
    // moves the next one to 50000.
    recogedor->score = 19990;
    cagadas = {{5, 5}, {20, 30}};
    MENSAJES.clear();
    paso_limpieza();
    EXPECT_EQ(recogedor->score, 20000);
    EXPECT_EQ(recogedor->vidas, 4);
    EXPECT_EQ(recogedor->siguiente_vida, 50000);
}

// The parameter is the level number, which decides whether the burp pause and the congratulation
// take part in the level end.
class FinDeNivel : public Partida, public ::testing::WithParamInterface<int> {};

TEST_P(FinDeNivel, BurpCongratulationAndSummaryComeInOrder) {
    const int n = GetParam();
    sala_en_juego(centro(5), centro(5));
    nivel = n;
    ES_BONUS = es_bonus(n);
    recogedor->score = 5000;
    recogedor->vidas = 2;
    // Put there beforehand to tell a level end that empties the texts from one that leaves them
    // alone.
    MENSAJES.emplace_back("¡PUM!", 100, 100);
    const uint32_t t0 = ticks_ms();
    script_input(frames_vacios(200));
    cerrar_nivel();

    std::vector<std::string> esperado;
    if (n % 40 == 0) esperado.push_back("enhorabuena " + std::to_string(n));
    esperado.push_back("resumen " + std::to_string(n) + " 5000 2");
    EXPECT_EQ(llamadas, esperado);
    const bool eructo = n % 11 == 0;
    for (uint32_t t : instantes) {
        // The clock is virtual, so without a burp the screens are called at exactly t0, and with
        // one at least 2000 ms later.
        if (eructo) EXPECT_GE(t - t0, 2000u);  // the burp pause came first
        else EXPECT_EQ(t, t0);
    }
    // The burp pause empties the floating texts; other level ends keep them.
    EXPECT_EQ(MENSAJES.empty(), eructo);
    EXPECT_EQ(TEMBLOR_FRAMES, 0);
    // cerrar_nivel leaves the level number alone; moving on to the next level is a separate step
    // of paso_limpieza.
    EXPECT_EQ(nivel, n);
}

// 3 triggers neither extra, 11 just the burp, 40 just the congratulation, and 440, a multiple of
// both 11 and 40, triggers the two together.
INSTANTIATE_TEST_SUITE_P(Niveles, FinDeNivel, ::testing::Values(3, 11, 40, 440));

TEST_F(Limpieza, TheLastDroppingLeadsToTheNextLevelReadyToSow) {
    for (int n : {3, 10}) {
        SCOPED_TRACE(n);
        sala_en_juego(centro(5), centro(5));
        nivel = n;
        // The last dropping adds 10, so the summary must show 5000: points are counted before the
        // level closes.
        recogedor->score = 4990;
        recogedor->vidas = 2;
        cagadas = {{5, 5}};
        llamadas.clear();
        script_input(frames_vacios(5));
        ASSERT_TRUE(paso_limpieza());
        EXPECT_EQ(llamadas, std::vector<std::string>{"resumen " + std::to_string(n) + " 5000 2"});
        EXPECT_EQ(nivel, n + 1);
        EXPECT_EQ(ES_BONUS, es_bonus(n + 1));
        EXPECT_EQ(estado, "SEMBRANDO");
        EXPECT_TRUE(cagadas.empty());
        EXPECT_TRUE(ratas.empty());
        EXPECT_EQ(conejo->modo, "siembra");
        EXPECT_TRUE(conejo->camino.empty());
        // The route has to be regenerated from the new map's accessible cells; one kept from the
        // old room would lead the rabbit through walls.
        EXPECT_EQ(camino_total, generar_camino_total(acc));
        EXPECT_EQ(std::make_pair(COLS, FILAS), get_map_size(n + 1));
        EXPECT_DOUBLE_EQ(recogedor->x, 42);
        EXPECT_EQ(recogedor->invulnerable, 60);
        EXPECT_EQ(recogedor->score, 5000);
        EXPECT_EQ(recogedor->vidas, 2);
    }
}

TEST_F(Limpieza, TheLevelMusicPlaysOnThroughTheScreensAndStopsBeforeTheNextLevel) {
    const std::string ruta = wav_mudo("core_pista", 44100);
    for (int n : {3, 40}) {
        SCOPED_TRACE(n);
        sala_en_juego(centro(5), centro(5));
        nivel = n;
        cagadas = {{5, 5}};
        reproducir_musica("tema1.mp3", ruta);
        ASSERT_EQ(Mix_PlayingMusic(), 1);
        std::vector<int> sonando;
        // These replace the recorders and sample the mixer at the moment a screen opens. They hold
        // a reference to this pass's vector, so they must not be called after the pass; TearDown
        // puts the original screens back.
        pantallas.pantalla_mensaje_enhorabuena = [&](int) { sonando.push_back(Mix_PlayingMusic()); };
        pantallas.pantalla_resumen = [&](int, int, int) { sonando.push_back(Mix_PlayingMusic()); };
        script_input(frames_vacios(5));
        paso_limpieza();
        // Level 40 shows two screens and expects {1, 1}; level 3 shows just the summary and
        // expects {1}.
        EXPECT_EQ(sonando, std::vector<int>(n % 40 == 0 ? 2 : 1, 1));
        EXPECT_EQ(Mix_PlayingMusic(), 0);
        EXPECT_EQ(nivel, n + 1);
    }
    std::filesystem::remove(ruta);
}

TEST_F(Limpieza, BurpPauseShakesThroughItsFirst60PassesAndIgnoresEscape) {
    TEMBLOR_FRAMES = 120;
    script_input(frames_vacios(70));
    // A pass takes 2 off the counter, so 120 reaches 0 on pass 60 and the last ten passes check
    // that it stays there.
    for (int k = 1; k <= 70; ++k) {
        pasada_pausa_eructo();
        ASSERT_EQ(TEMBLOR_FRAMES, std::max(0, 120 - 2 * k)) << "pass " << k;
    }

    // The whole pause: 2000 ms of passes at the 60-per-second cap; an Escape is dropped.
    sala_en_juego(centro(5), centro(5));
    cagadas = {{20, 30}};
    std::vector<ScriptFrame> guion = frames_vacios(200);
    guion[10].events.push_back(Event::key_down(KEY_ESCAPE));
    script_input(guion);
    clock_juego.restart();
    const uint32_t t0 = ticks_ms();
    pausa_eructo();
    // The unread frames give the number of passes: 2000 ms at 60 per second is 120, with a small
    // margin above for rounding.
    const size_t pasadas = 200 - script_remaining();
    EXPECT_GE(ticks_ms() - t0, 2000u);
    EXPECT_LT(ticks_ms() - t0, 2020u);
    EXPECT_GE(pasadas, 120u);
    EXPECT_LE(pasadas, 126u);
    EXPECT_EQ(TEMBLOR_FRAMES, 0);
    EXPECT_TRUE(MENSAJES.empty());
    EXPECT_TRUE(llamadas.empty());  // the Escape opened no pause, then or later
    // Two normal frames follow, so an Escape left waiting in the queue would show up as a recorded
    // pause.
    script_input(frames_vacios(2));
    frame_principal();
    EXPECT_TRUE(llamadas.empty());

    // A window close during the pause ends the program.
    guion = frames_vacios(50);
    guion[5].events.push_back(Event::quit());
    script_input(guion);
    EXPECT_THROW(pausa_eructo(), ExitCalled);
}

TEST_F(Limpieza, TheWhistleStopsWhenTheLevelEndsAndWhenALifeIsLostWhileBerserk) {
    // The carrot and the last dropping in one frame: the level ends and the whistle with it.
    sala_en_juego(centro(5), centro(5));
    cagadas = {{5, 5}};
    zanahoria_pos = PuntoMundo{int(centro(5)), int(centro(5))};
    zanahoria_activa = true;
    // A rat out of reach is still alive at the level end, so the whistle cannot have stopped
    // because the hunt ran out of rats.
    rata_quieta(centro(30), centro(20));
    script_input(frames_vacios(5));
    paso_limpieza();
    EXPECT_EQ(estado, "SEMBRANDO");
    EXPECT_EQ(nivel, 3);
    EXPECT_FALSE(silbido_activo.load());
    EXPECT_FALSE(recogedor->silbando);

    // The carrot and a catch in one frame: the life is lost and the whistle ends.
    sala_en_juego(centro(5), centro(5));
    cagadas = {{20, 30}};
    zanahoria_pos = PuntoMundo{int(centro(5)), int(centro(5))};
    zanahoria_activa = true;
    rata_quieta(centro(5) + 3, centro(5));
    paso_limpieza();
    // The summary from the first half is still in the list, so just the latest entry is compared.
    EXPECT_EQ(llamadas.back(), "muerte");
    EXPECT_EQ(estado, "LIMPIANDO");
    EXPECT_FALSE(silbido_activo.load());
    EXPECT_FALSE(recogedor->silbando);
    EXPECT_FALSE(recogedor->mirando_lado);
}

TEST_F(Limpieza, HuntEndsOnTheFirstFrameWithoutRatsAndCollectsNothing) {
    sala_en_juego(centro(5), centro(5));
    cagadas = {{5, 5}, {20, 30}};
    // Rabbit mode and game state are set together by hand, matching what eating the carrot leaves,
    // but with no rats in the room.
    conejo->modo = "berserker";
    estado = "BERSERKER";
    script_input(frames_vacios(2));
    frame_principal();
    EXPECT_EQ(estado, "LIMPIANDO");
    EXPECT_EQ(conejo->modo, "siembra");
    EXPECT_EQ(cagadas.size(), 2u);  // nothing collected in the hunting frame
    // The hunt is over, so this frame collects the dropping under the collector at (5, 5).
    frame_principal();
    EXPECT_EQ(cagadas.size(), 1u);
}

}  // namespace
