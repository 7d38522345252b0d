// The game on screens that take no window surface made the fast way (the X server's shared
// memory): a Wayland compositor (weston, on an X server of the test's own) and a 30-bit X
// screen, where SDL makes the surface its own way; and an 8-bit X screen, where no way works and
// the game ends in one line with the reason. Each runs the game in a process of its own.
#include <gtest/gtest.h>
#include <signal.h>
#include <chrono>
#include <string>
#include <vector>
#include "display/escritorio_x.h"
#include "proceso.h"

namespace {

using namespace std::chrono_literals;
using escritorio_x::Escritorio;
using escritorio_x::Weston;

// The game's start as the test reads it: its standard error, with the frames it shows counted
// there every second. The X and Wayland libraries keep what they allocate to the end of the
// process: not the game's leaks.
Arranque en(std::vector<std::pair<std::string, std::string>> entorno, std::vector<std::string> sin = {}) {
    Arranque como;
    como.entorno = std::move(entorno);
    como.entorno.insert(como.entorno.end(),
                        {{"TRUSQUELO_FPS", "1"}, {"SDL_AUDIODRIVER", "dummy"}, {"ASAN_OPTIONS", "detect_leaks=0"}});
    como.sin = std::move(sin);
    como.leido = STDERR_FILENO;
    return como;
}

// The game shows the splash, a second of frames said in a line, and ends on a SIGTERM with 0.
void muestra_sus_frames(const char* donde, const Arranque& como) {
    SCOPED_TRACE(donde);
    Proceso juego({TRUSQUELO}, como);
    ASSERT_GT(juego.pid(), 0);
    const std::string dicho = juego.linea(60s);
    ASSERT_TRUE(dicho.starts_with("fps ")) << "no frames shown; it said \"" << dicho << "\" and "
                                           << como_acabo(juego.fin(5s));
    kill(juego.pid(), SIGTERM);
    const int st = juego.fin(5s);
    EXPECT_TRUE(acabo_con(st, 0)) << como_acabo(st);
}

TEST(Pantallas, OnAWaylandCompositorTheGameShowsItsFrames) {
    const Escritorio escritorio("800x600", false);
    if (!escritorio.falta.empty()) GTEST_SKIP() << "no X server for weston: " << escritorio.falta;
    const Weston weston(escritorio);
    if (!weston.falta.empty()) GTEST_SKIP() << "no Wayland compositor to play on: " << weston.falta;
    auto con_wayland = weston.entorno;
    con_wayland.insert(con_wayland.end(), {{"SDL_VIDEODRIVER", "wayland"}, {"DISPLAY", escritorio.pantalla}});
    muestra_sus_frames("the Wayland driver asked for", en(con_wayland));
    // No X server at all: SDL finds the compositor by itself.
    muestra_sus_frames("no X server", en(weston.entorno, {"SDL_VIDEODRIVER", "DISPLAY"}));
}

TEST(Pantallas, OnA30BitXScreenTheGameShowsItsFrames) {
    const Escritorio escritorio("800x600", false, 30);
    if (!escritorio.falta.empty()) GTEST_SKIP() << "no X server to play on: " << escritorio.falta;
    muestra_sus_frames("30 bits", en({{"DISPLAY", escritorio.pantalla}, {"SDL_VIDEODRIVER", "x11"}}));
}

// An 8-bit screen takes neither the shared memory's surface nor SDL's own: one line that says
// why, status 1, and no frame shown.
TEST(Pantallas, OnAnEightBitXScreenTheGameEndsInOneLineWithTheReason) {
    const Escritorio escritorio("800x600", false, 8);
    if (!escritorio.falta.empty()) GTEST_SKIP() << "no X server to play on: " << escritorio.falta;
    Proceso juego({TRUSQUELO}, en({{"DISPLAY", escritorio.pantalla}, {"SDL_VIDEODRIVER", "x11"}}));
    ASSERT_GT(juego.pid(), 0);
    std::vector<std::string> dicho;
    for (std::string l; !(l = juego.linea(30s)).empty();) dicho.push_back(l);
    ASSERT_EQ(dicho.size(), 1u) << (dicho.empty() ? "nothing said" : dicho.back());
    const std::string empieza = "trusquelo: cannot get the display surface: ";
    EXPECT_TRUE(dicho[0].starts_with(empieza)) << dicho[0];
    EXPECT_GT(dicho[0].size(), empieza.size()) << "no reason given";
    const int st = juego.fin(5s);
    EXPECT_TRUE(acabo_con(st, 1)) << como_acabo(st);
}

}  // namespace
