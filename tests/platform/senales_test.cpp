// SIGINT and SIGTERM end the real game at once from any screen, with status 0, through the
// program's own end; during a start-up stuck before any screen, they kill it at once. The game
// runs in a process of its own (senal/arranque_senal.cpp), headless unless told a display.
#include <gtest/gtest.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <chrono>
#include <string>
#include <thread>
#include <vector>
#include "proceso.h"

namespace {

using namespace std::chrono_literals;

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

// An X display that takes the connection and never answers it, as a hung or stopped X server
// does: a port on this machine that listens and is never read.
struct PantallaMuda {
    int escucha = -1;
    std::string display;  // empty when no port could be had
    PantallaMuda() {
        escucha = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in dir{};
        dir.sin_family = AF_INET;
        dir.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t largo = sizeof dir;
        if (escucha < 0 || bind(escucha, reinterpret_cast<sockaddr*>(&dir), sizeof dir) != 0 || listen(escucha, 4) != 0 ||
            getsockname(escucha, reinterpret_cast<sockaddr*>(&dir), &largo) != 0)
            return;
        // Display N of a host is its port 6000 + N.
        const int puerto = ntohs(dir.sin_port);
        if (puerto > 6000) display = "127.0.0.1:" + std::to_string(puerto - 6000);
    }
    ~PantallaMuda() {
        if (escucha >= 0) close(escucha);
    }
    // Whether a client has connected within `plazo`.
    bool llamada(std::chrono::milliseconds plazo) const {
        pollfd p{escucha, POLLIN, 0};
        return poll(&p, 1, int(plazo.count())) == 1;
    }
};

// Start-up waits inside the X library for a display that never answers; no loop reads the flag
// yet, so the first signal kills the game at once, by that very signal.
TEST(Senales, DuringAStuckStartUpTheFirstSignalKillsTheGameAtOnce) {
    for (const int senal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(senal == SIGINT ? "SIGINT" : "SIGTERM");
        const PantallaMuda muda;
        ASSERT_FALSE(muda.display.empty()) << "no port to listen on";
        Arranque como;
        como.entorno = {{"DISPLAY", muda.display}, {"SDL_VIDEODRIVER", "x11"}, {"SDL_AUDIODRIVER", "dummy"}};
        const auto desde = Proceso::Reloj::now();
        Proceso juego({ARRANQUE_SENAL, "splash"}, como);
        ASSERT_GT(juego.pid(), 0);
        ASSERT_TRUE(muda.llamada(30s)) << "the game never called on the display: " << como_acabo(juego.fin(0ms));
        std::this_thread::sleep_until(desde + 1500ms);
        ASSERT_EQ(juego.fin(0ms), -1) << "start-up did not wait on the display";
        kill(juego.pid(), senal);
        const int st = juego.fin(1s);
        ASSERT_NE(st, -1) << "still running a second after the signal";
        EXPECT_TRUE(WIFSIGNALED(st)) << como_acabo(st);
        EXPECT_EQ(WIFSIGNALED(st) ? WTERMSIG(st) : 0, senal) << como_acabo(st);
        EXPECT_EQ(juego.linea(0ms), "") << "a screen came up";
    }
}

}  // namespace
