/*
 * Acts on the game's window from the X server's side, as a desktop would, and reads back the
 * pixels the server holds for it. ventana_del_juego gets the connection and window id from SDL,
 * and the other functions hand that pair to Xlib unchecked, so an empty VentanaX must be caught
 * before calling them. Requests end in XFlush, which only sends them, or in XSync, which also
 * waits until the server has handled them.
 */
#include "ventana_x.h"
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <cstddef>

namespace {
Display* de(const VentanaX& v) { return static_cast<Display*>(v.dpy); }
}  // namespace

VentanaX ventana_del_juego() {
    for (Uint32 id = 1; id < 16; ++id)
        if (SDL_Window* w = SDL_GetWindowFromID(id)) {
            SDL_SysWMinfo info;
            // SDL fills info only when it finds the caller's version already in it.
            SDL_VERSION(&info.version);
            if (SDL_GetWindowWMInfo(w, &info) && info.subsystem == SDL_SYSWM_X11)
                return VentanaX{info.info.x11.display, info.info.x11.window};
        }
    return {};
}

bool mapeada(const VentanaX& v) {
    XWindowAttributes a;
    return XGetWindowAttributes(de(v), v.win, &a) && a.map_state == IsViewable;
}

std::vector<uint32_t> imagen_x(const VentanaX& v, int w, int h) {
    // Of an unmapped window the server has no picture (and asking for one is an error).
    XWindowAttributes a;
    // The size must match exactly: XGetImage fails on a rectangle reaching outside the window, and
    // iguales indexes the result by w.
    if (!XGetWindowAttributes(de(v), v.win, &a) || a.map_state != IsViewable || a.width != w || a.height != h)
        return {};
    XImage* img = XGetImage(de(v), v.win, 0, 0, unsigned(w), unsigned(h), AllPlanes, ZPixmap);
    if (!img) return {};
    std::vector<uint32_t> px;
    if (img->bits_per_pixel == 32) {
        px.reserve(size_t(w) * size_t(h));
        for (int y = 0; y < h; ++y) {
            const auto* fila = reinterpret_cast<const uint32_t*>(img->data + size_t(y) * size_t(img->bytes_per_line));
            // The top byte carries no colour here: 0xFF3070B0 and 0x003070B0 both give 0x3070B0.
            for (int x = 0; x < w; ++x) px.push_back(fila[x] & 0xFFFFFFu);
        }
    }
    XDestroyImage(img);
    return px;
}

bool iguales(const VentanaX& v, const uint32_t* pixeles, int pitch, int w, int h) {
    const std::vector<uint32_t> x_px = imagen_x(v, w, h);
    if (x_px.empty()) return false;
    for (int y = 0; y < h; ++y) {
        // pitch counts bytes, not pixels: with 3200, row 2 starts 6400 bytes in, at pixel 1600.
        const auto* fila = reinterpret_cast<const uint32_t*>(reinterpret_cast<const char*>(pixeles) + size_t(y) * size_t(pitch));
        for (int x = 0; x < w; ++x)
            if (x_px[size_t(y) * size_t(w) + size_t(x)] != (fila[x] & 0xFFFFFFu)) return false;
    }
    return true;
}

void redimensionar(const VentanaX& v, int w, int h) {
    XResizeWindow(de(v), v.win, unsigned(w), unsigned(h));
    XFlush(de(v));
}

void minimizar(const VentanaX& v) {
    XIconifyWindow(de(v), v.win, DefaultScreen(de(v)));
    XFlush(de(v));
}

void pintar_escritorio(const VentanaX& v) {
    const ::Window raiz = DefaultRootWindow(de(v));
    XSetWindowBackground(de(v), raiz, 0x3070B0);
    // A new background shows only once the area is cleared.
    XClearWindow(de(v), raiz);
    XFlush(de(v));
}

void restaurar(const VentanaX& v) {
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = v.win;
    e.xclient.message_type = XInternAtom(de(v), "_NET_ACTIVE_WINDOW", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = 2;  // asked by a pager or task bar
    e.xclient.data.l[1] = CurrentTime;
    // Goes to the root window, where a window manager listens with these masks.
    XSendEvent(de(v), DefaultRootWindow(de(v)), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
    XFlush(de(v));
}

unsigned long tapar(const VentanaX& v) {
    XSetWindowAttributes a{};
    a.override_redirect = True;  // no frame, no placing: just over the game
    a.background_pixel = 0xB03070;
    // Root coordinates: it covers x 40 to 339 and y 30 to 229.
    const ::Window tapa = XCreateWindow(de(v), DefaultRootWindow(de(v)), 40, 30, 300, 200, 0, CopyFromParent,
                                        InputOutput, CopyFromParent, CWOverrideRedirect | CWBackPixel, &a);
    XMapRaised(de(v), tapa);
    XSync(de(v), False);
    return tapa;
}

void quitar(const VentanaX& v, unsigned long tapa) {
    XDestroyWindow(de(v), tapa);
    // Once the server has done it, its call to paint again waits in the game's queue of events.
    XSync(de(v), False);
}
