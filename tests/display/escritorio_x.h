#pragma once
// An X server of a test's own (Xvfb), with openbox as its window manager or with none, for the
// tests that run the game in a process of its own on a real display.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <signal.h>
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

namespace escritorio_x {

using namespace std::chrono_literals;

inline std::optional<std::string> en_path(const std::string& programa) {
    std::istringstream dirs(std::getenv("PATH") ? std::getenv("PATH") : "");
    for (std::string d; std::getline(dirs, d, ':');)
        if (!d.empty() && access((d + "/" + programa).c_str(), X_OK) == 0) return d + "/" + programa;
    return std::nullopt;
}

// Whether a window manager has taken the display: it says so on the root window.
inline bool con_gestor(const std::string& pantalla) {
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

}  // namespace escritorio_x
