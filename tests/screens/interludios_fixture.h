#pragma once
// The screens between levels and the initials entry, run headless on a display of any size with
// scripted input and the virtual clock of the game fixture, or on the game's own window resized
// between their frames.
#include <gtest/gtest.h>
#include <SDL.h>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>
#include "core/partida.h"
#include "modelo/recursos.h"
#include "platform/text.h"
#include "screens/reloj_observado.h"
#include "ventana_real.h"

inline ScriptFrame lote(std::vector<Event> events) {
    ScriptFrame f;
    f.events = std::move(events);
    return f;
}

// A translucent colour as it shows over black.
inline Color sobre_negro(Color c) {
    Surface fondo = Surface::opaque(1, 1);
    Surface capa = Surface::with_alpha(1, 1);
    capa.fill(c);
    fondo.blit(capa, 0, 0);
    return fondo.get(0, 0);
}

inline int diferencia(Color a, Color b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

inline Font* fira(int puntos) { return abrir_fuente(resource_path("FiraMono-regular.ttf"), puntos); }
inline Font* share_tech(int puntos) { return abrir_fuente(resource_path("ShareTechMono-regular.ttf"), puntos); }

class Interludio : public Partida {
protected:
    Surface display;
    Surface* screen_antes = nullptr;
    int sw_antes = 0, sh_antes = 0;

    void SetUp() override {
        Partida::SetUp();
        screen_antes = screen;
        sw_antes = SCREEN_W;
        sh_antes = SCREEN_H;
    }
    void TearDown() override {
        screen = screen_antes;
        SCREEN_W = sw_antes;
        SCREEN_H = sh_antes;
        Partida::TearDown();
    }

    // A full-screen display of w x h, as the switch to full screen leaves it.
    void pantalla_de(int w, int h) {
        display = Surface::opaque(w, h);
        display.fill(Color(90, 30, 30));  // what the screens must clear away
        screen = &display;
        SCREEN_W = w;
        SCREEN_H = h;
    }

    // Pixels of the w x h text picture at (x, y) that differ from the text laid over `fondo` by
    // more than `tolerancia` in a channel.
    int distintos(const Surface& texto, int x, int y, Color fondo, int tolerancia = 0) const {
        Surface esperado = Surface::opaque(texto.w(), texto.h());
        esperado.fill(fondo);
        esperado.blit(texto, 0, 0);
        int n = 0;
        for (int j = 0; j < texto.h(); ++j)
            for (int i = 0; i < texto.w(); ++i)
                if (diferencia(display.get(x + i, y + j), esperado.get(i, j)) > tolerancia) ++n;
        return n;
    }

    // The display after a screen's first `pases` frames, its input ending it on the last one.
    // Screens that empty the queue on entry take one more batch first.
    Surface tras_pases(const std::function<void()>& abrir, int pases, const ScriptFrame& fin, bool vacia_al_entrar) {
        std::vector<ScriptFrame> guion(size_t(pases - 1 + (vacia_al_entrar ? 1 : 0)));
        guion.push_back(fin);
        script_input(guion, true);
        abrir();
        EXPECT_EQ(script_remaining(), 0u);
        return display.copy();
    }
};


// The screens on the real window, which the test resizes; its size is given back after.
class InterludioRedimensionado : public Interludio {
protected:
    int ventana_w = 0, ventana_h = 0;

    void SetUp() override {
        Interludio::SetUp();
        SDL_GetWindowSize(la_ventana(), &ventana_w, &ventana_h);
    }
    void TearDown() override {
        ventana_de(ventana_w, ventana_h);
        SDL_FlushEvent(SDL_WINDOWEVENT);  // nothing reads SDL's queue while the input is scripted
        Interludio::TearDown();
    }
};

struct Tamano {
    int w, h;
    auto operator<=>(const Tamano&) const = default;
};

// A picture as one number. Each pixel goes into it through a one-to-one step, so two pictures
// that differ in a single pixel never give the same number.
inline uint64_t huella(const Surface& s) {
    uint64_t h = 1469598103934665603ull;
    auto mezclar = [&h](uint32_t v) { h = (h ^ v) * 1099511628211ull; };
    mezclar(uint32_t(s.w()));
    mezclar(uint32_t(s.h()));
    for (int y = 0; y < s.h(); ++y) {
        const uint32_t* fila = s.row(y);
        for (int x = 0; x < s.w(); ++x) mezclar(fila[x] & 0xFFFFFFu);  // the top byte is not shown
    }
    return h;
}

struct Abierta {
    const char* nombre;
    std::function<std::string()> abrir;
    bool vacia_al_entrar;
    std::vector<std::pair<int, Event>> teclas;  // each pressed in the batch read after frame k
};

struct Frame {
    Tamano ventana;  // the window's size while the frame was drawn
    uint64_t imagen;
};

// One run of a screen on the real window: its frames, from [1], and what it gave back.
struct Recorrido {
    std::vector<Frame> frames{Frame{}};
    std::string letras;
};

// The screen opened on the real window at `inicio` and closed by a Return after `pases` frames;
// in the pacing wait before frame k (the frame before it just shown) the window takes the sizes
// given for k.
inline Recorrido recorrer(const Abierta& p, Tamano inicio, const std::vector<std::pair<int, Tamano>>& cambios,
                          int pases) {
    ventana_de(inicio.w, inicio.h);
    const size_t antes = p.vacia_al_entrar ? 1 : 0;
    std::vector<ScriptFrame> guion(size_t(pases - 1) + antes);
    for (const auto& [k, tecla] : p.teclas)
        if (k < pases) guion[size_t(k - 1) + antes] = lote({tecla});
    guion.push_back(lote({Event::key_down(KEY_RETURN)}));
    script_input(guion, true);
    Recorrido r;
    Tamano actual = inicio;
    RelojObservado observado;
    clock_juego.restart();
    observado.al_esperar = [&] {
        const int k = int(r.frames.size());
        if (k > 1) r.frames.back().imagen = huella(*screen);
        for (const auto& [cuando, t] : cambios)
            if (cuando == k) {
                SDL_SetWindowSize(la_ventana(), t.w, t.h);
                actual = t;
            }
        r.frames.push_back(Frame{actual, 0});
    };
    r.letras = p.abrir();
    r.frames.back().imagen = huella(*screen);
    EXPECT_EQ(script_remaining(), 0u);
    EXPECT_EQ(r.frames.size(), size_t(pases + 1));
    return r;
}
