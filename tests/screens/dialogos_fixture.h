#pragma once
// The three dialogs headless, on the headless game of the core tests: a painted display of
// chosen size, a chosen layout size, and scripted event batches (one batch per dialog frame).
#include <vector>
#include "core/partida.h"

// The caller's picture under a dialog: a colour that no part of a dialog uses.
inline constexpr Color FONDO_LLAMADOR{200, 100, 50};

class Dialogos : public Partida {
protected:
    Surface pantalla;
    int screen_w0 = 0, screen_h0 = 0;

    void SetUp() override {
        Partida::SetUp();
        screen_w0 = SCREEN_W;
        screen_h0 = SCREEN_H;
        DIFICULTAD = 2;
        display(1920, 1080, 1920, 1080);
    }

    void TearDown() override {
        screen = nullptr;
        SCREEN_W = screen_w0;
        SCREEN_H = screen_h0;
        Partida::TearDown();
    }

    // A display of w x h painted in FONDO_LLAMADOR, laid out as layout_w x layout_h.
    void display(int w, int h, int layout_w, int layout_h) {
        pantalla = Surface::opaque(w, h);
        pantalla.fill(FONDO_LLAMADOR);
        screen = &pantalla;
        SCREEN_W = layout_w;
        SCREEN_H = layout_h;
    }

    // One batch per frame, in order.
    static void lotes(std::vector<std::vector<Event>> batches) {
        std::vector<ScriptFrame> frames;
        for (auto& b : batches) frames.push_back(ScriptFrame{std::move(b), {}});
        script_input(std::move(frames), true);
    }
    // n frames without input, then a Return.
    static void pasadas(int n) {
        std::vector<std::vector<Event>> b(static_cast<size_t>(n));
        b.push_back({Event::key_down(KEY_RETURN)});
        lotes(std::move(b));
    }
};

inline Event tecla(int32_t k) { return Event::key_down(k); }
