#pragma once
// The headless set-up of the title tests: SDL, the mixer and the effect sounds once; a display
// surface of our own of a chosen size standing for the full-screen window.
#include <SDL_image.h>
#include <cstdio>
#include <string>
#include <unistd.h>
#include "core/arranque.h"
#include "core/sonidos_partida.h"
#include "display/ventana.h"
#include "modelo/recursos.h"
#include "platform/display.h"
#include "platform/surface.h"

inline void iniciar_entorno_titulo() {
    static const bool listo = [] {
        iniciar_sdl();
        abrir_audio();
        preparar_sonidos();
        init_render();
        return true;
    }();
    (void)listo;
}

// The display as start-up leaves it: full screen at w x h, SCREEN_W x SCREEN_H equal to it
// unless a different layout size is given.
struct PantallaPrueba {
    Surface pantalla;
    PantallaPrueba(int w, int h, int layout_w = 0, int layout_h = 0) {
        iniciar_entorno_titulo();
        pantalla = Surface::opaque(w, h);
        screen = &pantalla;
        SCREEN_W = layout_w ? layout_w : w;
        SCREEN_H = layout_h ? layout_h : h;
        fullscreen = true;
    }
    ~PantallaPrueba() {
        screen = &superficie_pantalla();
        SCREEN_W = GAME_W + HUD_W;
        SCREEN_H = GAME_H;
    }
};

// A data file the test writes beside the executable under its own name, removed afterwards.
// The process id goes into the name: ctest runs each test in its own process, side by side.
struct ArchivoPrueba {
    std::string nombre;
    ArchivoPrueba(const std::string& base, const std::string& extension)
        : nombre(base + "_" + std::to_string(getpid()) + extension) {}
    ~ArchivoPrueba() { std::remove(resource_path(nombre).c_str()); }
    std::string ruta() const { return resource_path(nombre); }
};
