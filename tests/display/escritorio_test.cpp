// The game on a real X server under a window manager, as a player has it on a desktop: minimised
// it stays away, restored or uncovered the server shows exactly what the game drew. The dummy
// driver has no desktop; the game runs in a process of its own (escritorio/escritorio.cpp) on an
// Xvfb server of the test's own, with openbox as the window manager.
#include <gtest/gtest.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <unistd.h>
#include <chrono>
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

// An X server and a window manager of the test's own; `falta` says why there is none.
struct Escritorio {
    std::unique_ptr<Proceso> servidor, gestor;
    std::string pantalla, falta;

    Escritorio() {
        const auto xvfb = en_path("Xvfb"), openbox = en_path("openbox");
        if (!xvfb || !openbox) {
            falta = "Xvfb and openbox are needed (Debian packages xvfb and openbox)";
            return;
        }
        // The server writes the display number it took on standard output.
        servidor = std::make_unique<Proceso>(std::vector<std::string>{*xvfb, "-displayfd", "1", "-screen", "0",
                                                                      "800x600x24", "-nolisten", "tcp"});
        const std::string numero = servidor->linea(10s);
        if (numero.empty()) {
            falta = "Xvfb did not start";
            return;
        }
        pantalla = ":" + numero;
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

TEST(Escritorio, MinimisedTheGameStaysAwayAndBackItIsShownAsDrawn) {
    Escritorio escritorio;
    if (!escritorio.falta.empty()) GTEST_SKIP() << "no desktop to play on: " << escritorio.falta;
    // The X libraries keep what they allocate to the end of the process: not the game's leaks.
    Proceso juego({ESCRITORIO}, {{"DISPLAY", escritorio.pantalla}, {"ASAN_OPTIONS", "detect_leaks=0"}});
    std::vector<std::string> dicho;
    for (std::string l; (l = juego.linea(60s)) != "fin";) {
        ASSERT_FALSE(l.empty()) << "the game stopped answering after: " << (dicho.empty() ? "nothing" : dicho.back());
        dicho.push_back(l);
    }
    const std::vector<std::string> esperado{
        "juego antes: 20 de 20 iguales",     "juego minimizada 0.2 s: sin mapear", "juego minimizada 2 s: sin mapear",
        "juego restaurada: 30 de 30 iguales", "juego destapada: 20 de 20 iguales",
        "pausa antes: 20 de 20 iguales",     "pausa minimizada 0.2 s: sin mapear", "pausa minimizada 0.5 s: sin mapear",
        "pausa restaurada: 30 de 30 iguales", "pausa imagen: la de antes",          "pausa destapada: 20 de 20 iguales"};
    EXPECT_EQ(dicho, esperado);
    const int st = juego.fin(5s);
    EXPECT_TRUE(st != -1 && WIFEXITED(st) && WEXITSTATUS(st) == 0) << "the game did not end cleanly: " << st;
}

}  // namespace
