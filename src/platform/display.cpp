#include "platform/display.h"
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include "platform/events.h"
#include "platform/salida.h"
#include "platform/text.h"

namespace {
SDL_Window* ventana = nullptr;
Surface pantalla;   // borrowed window surface, or our own shadow when its layout differs
bool sombra = false;

void recoger_superficie() {
    SDL_Surface* ws = SDL_GetWindowSurface(ventana);
    if (!ws) fallo_fatal("cannot get the display surface", SDL_GetError());
    if (ws->format->format == SDL_PIXELFORMAT_RGB888 || ws->format->format == SDL_PIXELFORMAT_ARGB8888) {
        pantalla = Surface::borrow(ws);
        sombra = false;
    } else {
        pantalla = Surface::opaque(ws->w, ws->h);
        sombra = true;
    }
}
}  // namespace

void iniciar_sdl() {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS | SDL_INIT_AUDIO | SDL_INIT_JOYSTICK) != 0)
        fallo_fatal("cannot start SDL", SDL_GetError());
    if (TTF_Init() != 0) fallo_fatal("cannot start the font renderer", TTF_GetError());
    IMG_Init(IMG_INIT_PNG);
    Mix_Init(MIX_INIT_MP3);
    on_salir([] {
        cerrar_fuentes();
        close_joystick();
        if (ventana) SDL_DestroyWindow(ventana);
        ventana = nullptr;
        pantalla = Surface();
        TTF_Quit();
        IMG_Quit();
        Mix_Quit();
    });
}

void abrir_ventana(int w, int h) {
    if (!ventana) {
        ventana = SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, 0);
        if (!ventana) fallo_fatal("cannot open the window", SDL_GetError());
    } else {
        SDL_SetWindowFullscreen(ventana, 0);
        SDL_SetWindowSize(ventana, w, h);
    }
    recoger_superficie();
}

// A window manager applies a mode change some time after we ask for it, and the window surface
// is remade when the window's size changes: wait (briefly) for the size we asked for.
static void esperar_tamano(int w, int h) {
    for (int i = 0; i < 100; ++i) {
        SDL_PumpEvents();
        int cw = 0, ch = 0;
        SDL_GetWindowSize(ventana, &cw, &ch);
        if (cw == w && ch == h) return;
        SDL_Delay(10);
    }
}

void poner_pantalla_completa(bool on) {
    if (!ventana) abrir_ventana(1, 1);
    if (SDL_SetWindowFullscreen(ventana, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        fallo_fatal("cannot switch to full screen", SDL_GetError());
    SDL_DisplayMode modo;
    if (on && SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(ventana), &modo) == 0)
        esperar_tamano(modo.w, modo.h);
    recoger_superficie();
}

Surface& superficie_pantalla() { return pantalla; }

void mostrar_pantalla() {
    if (!ventana) return;
    // The window surface is remade after a resize; the old one still holds this frame.
    SDL_Surface* actual = SDL_GetWindowSurface(ventana);
    if (!sombra && actual != pantalla.sdl()) {
        recoger_superficie();
        return;
    }
    if (sombra) {
        SDL_Surface* ws = SDL_GetWindowSurface(ventana);
        if (ws) SDL_BlitSurface(pantalla.sdl(), nullptr, ws, nullptr);
    }
    SDL_UpdateWindowSurface(ventana);
}

void mostrar_cursor(bool on) { SDL_ShowCursor(on ? SDL_ENABLE : SDL_DISABLE); }

void cerrar_sdl() { salir(0); }

Surface cargar_png(const std::string& path) {
    SDL_Surface* s = IMG_Load(path.c_str());
    if (!s) fallo_fatal("cannot load image " + path, IMG_GetError());
    return Surface::adopt(s);
}
