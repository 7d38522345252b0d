// The game on a real X server, as a player has it on a desktop: under a window manager,
// minimised it stays away, restored or uncovered the server shows exactly what the game drew;
// without one, a dialog follows a change of the window's size with the picture behind it. The
// dummy driver has no desktop; the game runs in a process of its own (escritorio/escritorio.cpp)
// on an Xvfb server of the test's own.
#include <gtest/gtest.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <unistd.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>
#include "proceso.h"

namespace {

using namespace std::chrono_literals;

std::optional<std::string> en_path(const std::string& programa) {
    std::istringstream dirs(std::getenv("PATH") ? std::getenv("PATH") : "");
    for (std::string d; std::getline(dirs, d, ':');)
        if (!d.empty() && access((d + "/" + programa).c_str(), X_OK) == 0) return d + "/" + programa;
    return std::nullopt;
}

// Whether a window manager has taken the display: it says so on the root window.
bool con_gestor(const std::string& pantalla) {
    Display* dpy = XOpenDisplay(pantalla.c_str());
    if (!dpy) return false;
    const Atom marca = XInternAtom(dpy, "_NET_SUPPORTING_WM_CHECK", False);
    Atom tipo = None;
    int formato = 0;
    unsigned long n = 0, resto = 0;
    unsigned char* datos = nullptr;
    const bool hay = XGetWindowProperty(dpy, DefaultRootWindow(dpy), marca, 0, 1, False, XA_WINDOW, &tipo, &formato,
                                        &n, &resto, &datos) == Success &&
                     n == 1;
    if (datos) XFree(datos);
    XCloseDisplay(dpy);
    return hay;
}

// An X server of the test's own, of `tamano` (WxH), with openbox as its window manager or with
// none; `falta` says why there is none.
struct Escritorio {
    std::unique_ptr<Proceso> servidor, gestor;
    std::string pantalla, falta;

    Escritorio(const std::string& tamano, bool con_openbox) {
        const auto xvfb = en_path("Xvfb"), openbox = en_path("openbox");
        if (!xvfb || (con_openbox && !openbox)) {
            falta = con_openbox ? "Xvfb and openbox are needed (Debian packages xvfb and openbox)"
                                : "Xvfb is needed (Debian package xvfb)";
            return;
        }
        // The server writes the display number it took on standard output. Left to itself it
        // starts afresh whenever its last client goes, as the look for openbox below does time
        // and again, and drops a client that connects meanwhile: openbox, under load.
        servidor = std::make_unique<Proceso>(std::vector<std::string>{*xvfb, "-displayfd", "1", "-noreset", "-screen",
                                                                      "0", tamano + "x24", "-nolisten", "tcp"});
        const std::string numero = servidor->linea(10s);
        if (numero.empty()) {
            falta = "Xvfb did not start";
            return;
        }
        pantalla = ":" + numero;
        if (!con_openbox) return;
        gestor = std::make_unique<Proceso>(std::vector<std::string>{*openbox, "--sm-disable"},
                                           std::vector<std::pair<std::string, std::string>>{{"DISPLAY", pantalla}});
        for (auto hasta = Proceso::Reloj::now() + 10s; !con_gestor(pantalla);) {
            if (Proceso::Reloj::now() > hasta) {
                falta = "openbox did not take the display";
                return;
            }
            std::this_thread::sleep_for(20ms);
        }
    }
    ~Escritorio() {
        // Asked to go, the server takes its lock and socket files with it.
        for (Proceso* p : {gestor.get(), servidor.get()})
            if (p && p->pid() > 0) {
                kill(p->pid(), SIGTERM);
                p->fin(2s);
            }
    }
};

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
    EXPECT_TRUE(st != -1 && WIFEXITED(st) && WEXITSTATUS(st) == 0) << "the game did not end cleanly: " << st;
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
