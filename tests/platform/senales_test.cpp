// SIGINT and SIGTERM end the real game at once from any screen, with status 0, through the
// program's own end. The game runs headless in a process of its own (senal/arranque_senal.cpp).
#include <gtest/gtest.h>
#include <chrono>
#include <string>
#include <vector>
#include "proceso.h"

namespace {

// The game brought to one screen, and a mode of holding its end up ("retenido").
Proceso juego_en(const char* pantalla, const char* modo = nullptr) {
    std::vector<std::string> argv{ARRANQUE_SENAL, pantalla};
    if (modo) argv.push_back(modo);
    return Proceso(argv);
}

TEST(Senales, EndTheGameAtOnceFromAnyScreenWithStatusZero) {
    struct Caso {
        const char* pantalla;
        int senal;
    };
    for (const Caso& c : {Caso{"splash", SIGTERM}, Caso{"titulo", SIGTERM}, Caso{"titulo", SIGINT},
                          Caso{"dialogo", SIGTERM}, Caso{"dialogo", SIGINT}, Caso{"juego", SIGTERM},
                          Caso{"juego", SIGINT}}) {
        SCOPED_TRACE(std::string(c.pantalla) + (c.senal == SIGINT ? " SIGINT" : " SIGTERM"));
        Proceso juego = juego_en(c.pantalla);
        ASSERT_GT(juego.pid(), 0);
        ASSERT_EQ(juego.linea(std::chrono::seconds(60)), "listo") << "the game never reached the screen";
        kill(juego.pid(), c.senal);
        const int st = juego.fin(std::chrono::seconds(1));
        ASSERT_NE(st, -1) << "still running a second after the signal";
        EXPECT_TRUE(WIFEXITED(st)) << "ended by the signal itself";
        EXPECT_EQ(WIFEXITED(st) ? WEXITSTATUS(st) : -1, 0);
        EXPECT_EQ(juego.linea(std::chrono::seconds(1)), "cerrado") << "not through the program's own end";
    }
}

// A second signal, of either kind, while the first one's end is held up ends the process at once:
// it is killed by that second signal itself within a second, and the held end never finishes.
TEST(Senales, ASecondSignalDuringTheEndKillsTheGameAtOnce) {
    struct Caso {
        int primera, segunda;
        const char* nombre;
    };
    for (const Caso& c : {Caso{SIGINT, SIGTERM, "SIGINT then SIGTERM"}, Caso{SIGTERM, SIGINT, "SIGTERM then SIGINT"},
                          Caso{SIGINT, SIGINT, "SIGINT twice"}, Caso{SIGTERM, SIGTERM, "SIGTERM twice"}}) {
        SCOPED_TRACE(c.nombre);
        Proceso juego = juego_en("titulo", "retenido");
        ASSERT_GT(juego.pid(), 0);
        ASSERT_EQ(juego.linea(std::chrono::seconds(60)), "listo") << "the game never reached the screen";
        kill(juego.pid(), c.primera);
        ASSERT_EQ(juego.linea(std::chrono::seconds(5)), "retenido") << "the first signal did not start the end";
        kill(juego.pid(), c.segunda);
        const int st = juego.fin(std::chrono::seconds(1));
        EXPECT_NE(st, -1) << "still running a second after the second signal";
        if (st == -1) continue;
        EXPECT_TRUE(WIFSIGNALED(st)) << "not ended by the second signal";
        EXPECT_EQ(WIFSIGNALED(st) ? WTERMSIG(st) : 0, c.segunda);
        EXPECT_EQ(juego.linea(std::chrono::milliseconds(200)), "") << "the held end went on";
    }
}

}  // namespace
