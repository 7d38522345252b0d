#pragma once
// The screens between levels and the initials entry, run headless on a display of any size with
// scripted input and the virtual clock of the game fixture.
#include <gtest/gtest.h>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>
#include "core/partida.h"
#include "modelo/recursos.h"
#include "platform/text.h"
#include "screens/reloj_observado.h"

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
