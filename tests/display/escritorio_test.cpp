// The game on a real X server, as a player has it on a desktop: under a window manager,
// minimised it stays away, restored or uncovered the server shows exactly what the game drew;
// without one, a dialog follows a change of the window's size with the picture behind it. The
// dummy driver has no desktop; the game runs in a process of its own (escritorio/escritorio.cpp)
// on an Xvfb server of the test's own.
#include <gtest/gtest.h>
#include <cstdio>
#include <string>
#include <vector>
#include "display/escritorio_x.h"
#include "proceso.h"

namespace {

using namespace std::chrono_literals;
using escritorio_x::Escritorio;

// Runs the game on the desktop (`argumentos` after the program's path) and checks that it says
// `esperado` and ends cleanly. Its lines starting with '#' are figures: shown, not compared.
void jugar(const Escritorio& escritorio, std::vector<std::string> argumentos, const std::vector<std::string>& esperado) {
    argumentos.insert(argumentos.begin(), ESCRITORIO);
    // The X libraries keep what they allocate to the end of the process: not the game's leaks.
    Proceso juego(argumentos, {{"DISPLAY", escritorio.pantalla}, {"ASAN_OPTIONS", "detect_leaks=0"}});
    std::vector<std::string> dicho;
    for (std::string l; (l = juego.linea(60s)) != "fin";) {
        ASSERT_FALSE(l.empty()) << "the game stopped answering after: " << (dicho.empty() ? "nothing" : dicho.back());
        if (l.starts_with('#')) std::printf("%s\n", l.c_str());
        else dicho.push_back(l);
    }
    EXPECT_EQ(dicho, esperado);
    const int st = juego.fin(5s);
    EXPECT_TRUE(acabo_con(st, 0)) << "the game did not end cleanly: " << como_acabo(st);
}

TEST(Escritorio, MinimisedTheGameStaysAwayAndBackItIsShownAsDrawn) {
    const Escritorio escritorio("800x600", true);
    if (!escritorio.falta.empty()) GTEST_SKIP() << "no desktop to play on: " << escritorio.falta;
    jugar(escritorio, {},
          {"juego antes: 20 de 20 iguales",     "juego minimizada 0.2 s: sin mapear", "juego minimizada 2 s: sin mapear",
           "juego restaurada: 30 de 30 iguales", "juego destapada: 20 de 20 iguales",
           "pausa antes: 20 de 20 iguales",     "pausa minimizada 0.2 s: sin mapear", "pausa minimizada 0.5 s: sin mapear",
           "pausa restaurada: 30 de 30 iguales", "pausa imagen: la de antes",          "pausa destapada: 20 de 20 iguales"});
}

// Without a window manager the game covers the display itself and a resize (xdotool's
// windowsize) takes effect at once: the exit question over the title and the pause dialog over
// play each show the picture behind them at 800x600, and back at the display's size the very
// picture they showed before.
TEST(Escritorio, ResizedADialogKeepsThePictureBehindIt) {
    const Escritorio escritorio("1920x1080", false);
    if (!escritorio.falta.empty()) GTEST_SKIP() << "no X server to play on: " << escritorio.falta;
    jugar(escritorio, {"tamano"},
          {"salida antes: 10 de 10 iguales",     "salida 800x600: 20 de 20 iguales",      "salida 800x600: con fondo",
           "salida 1920x1080: 30 de 30 iguales", "salida 1920x1080: 0 distintos de antes",
           "pausa antes: 10 de 10 iguales",      "pausa 800x600: 20 de 20 iguales",       "pausa 800x600: con fondo",
           "pausa 1920x1080: 30 de 30 iguales",  "pausa 1920x1080: 0 distintos de antes"});
}

}  // namespace
