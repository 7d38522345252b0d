#pragma once
// An X server of a test's own (Xvfb), with openbox as its window manager or with none, and a
// Wayland compositor (weston) on it, for the tests that run the game in a process of its own on
// a real display.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <signal.h>
#include <unistd.h>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>
#include "carpeta.h"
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

// Asks a server the test started to go, and waits a little for it: an X server then takes its
// lock and socket files with it.
inline void parar(const std::unique_ptr<Proceso>& p) {
    if (p && p->pid() > 0) {
        kill(p->pid(), SIGTERM);
        p->fin(2s);
    }
}

// An X server of the test's own, of `tamano` (WxH) and `profundidad` bits a pixel, with openbox
// as its window manager or with none; `falta` says why there is none.
struct Escritorio {
    std::unique_ptr<Proceso> servidor, gestor;
    std::string tamano, pantalla, falta;

    Escritorio(const std::string& tamano_, bool con_openbox, int profundidad = 24) : tamano(tamano_) {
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
                                                                      "0", tamano + "x" + std::to_string(profundidad),
                                                                      "-nolisten", "tcp"});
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
        parar(gestor);
        parar(servidor);
    }
};

// The last line a program wrote in its log, after ": ", or nothing.
inline std::string ultima_linea(const std::string& ruta) {
    std::ifstream log(ruta);
    std::string ultima;
    for (std::string l; std::getline(log, l);)
        if (!l.empty()) ultima = l;
    return ultima.empty() ? "" : ": " + ultima;
}

// weston on an X server of the test's own, in a window of the server's whole size, its socket in
// a runtime folder of its own (made 0700, as a login makes it); `falta` says why there is none.
// A client takes `entorno` into its environment.
struct Weston {
    Carpeta sesion;
    std::unique_ptr<Proceso> compositor;
    std::vector<std::pair<std::string, std::string>> entorno;
    std::string falta;

    explicit Weston(const Escritorio& escritorio) {
        const auto weston = en_path("weston");
        if (!weston) {
            falta = "weston is needed (Debian package weston)";
            return;
        }
        const std::string socket = "wayland-trusquelo", xdg = sesion.ruta;
        const size_t x = escritorio.tamano.find('x');
        // Its log goes beside the socket, out of the test's output; never idle, so that it never
        // blanks the screen under a long test.
        compositor = std::make_unique<Proceso>(
            std::vector<std::string>{*weston, "--backend=x11-backend.so", "--use-pixman", "--socket=" + socket,
                                     "--idle-time=0", "--width=" + escritorio.tamano.substr(0, x),
                                     "--height=" + escritorio.tamano.substr(x + 1), "--log=" + xdg + "/weston.log"},
            std::vector<std::pair<std::string, std::string>>{{"DISPLAY", escritorio.pantalla}, {"XDG_RUNTIME_DIR", xdg}});
        // A client may connect as soon as the socket is there: it is served once weston is set up.
        for (auto hasta = Proceso::Reloj::now() + 10s; access((xdg + "/" + socket).c_str(), F_OK) != 0;) {
            if (compositor->fin(0ms) != -1) compositor.reset();  // ended: nothing left to stop
            if (!compositor || Proceso::Reloj::now() > hasta) {
                falta = "weston did not start" + ultima_linea(xdg + "/weston.log");
                return;
            }
            std::this_thread::sleep_for(20ms);
        }
        entorno = {{"WAYLAND_DISPLAY", socket}, {"XDG_RUNTIME_DIR", xdg}};
    }
    ~Weston() { parar(compositor); }
};

}  // namespace escritorio_x
