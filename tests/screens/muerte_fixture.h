#pragma once
// The death animation and the game over, headless: a real level's picture, scripted input and a
// clock whose every frame-pacing wait is observed (the frame has just been shown) and then
// moves time on by a chosen step.
#include <gtest/gtest.h>
#include <SDL.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>
#include "actors/mensaje_flotante.h"
#include "actors/recogedor.h"
#include "core/arranque.h"
#include "core/flujo.h"
#include "display/escenario.h"
#include "display/ventana.h"
#include "modelo/config.h"
#include "modelo/estado.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/events.h"
#include "platform/random.h"
#include "platform/salida.h"
#include "screens/animacion_electrocutado.h"
#include "screens/pantalla_game_over.h"
#include "screens/reloj_observado.h"
#include "sound/sonido.h"
#include "sound/sonidos_muerte.h"
#include "wav_mudo.h"

inline std::vector<ScriptFrame> frames_vacios(size_t n) { return std::vector<ScriptFrame>(n); }

// The exit status a call ends the program with, or -1 when it returns.
template <class F>
int estado_de_salida(F&& llamada) {
    try {
        llamada();
    } catch (const ExitCalled& e) {
        return e.status;
    }
    return -1;
}

class Muerte : public ::testing::Test {
protected:
    std::unique_ptr<RelojObservado> reloj;
    SonidosElectrocucion sonidos_reales;
    Surface* pantalla_real = nullptr;
    int screen_h_real = 0;

    void SetUp() override {
        static const bool listo = [] {
            iniciar_sdl();
            init_render();
            abrir_fuentes_juego();
            return true;
        }();
        (void)listo;
        if (!audio_abierto()) {
            ASSERT_TRUE(audio_abrir()) << Mix_GetError();
        }
        reloj = std::make_unique<RelojObservado>();
        reloj->ahora = 50000;
        clock_juego.restart();
        seed_random(5);
        seed_noise(5);
        sonidos_reales = sonidos_electrocucion;
        pantalla_real = screen;
        screen_h_real = SCREEN_H;
        nivel_real(3);
    }

    void TearDown() override {
        end_script();
        sonidos_electrocucion = sonidos_reales;
        screen = pantalla_real;
        SCREEN_H = screen_h_real;
        soltar_sonidos_muerte();
        if (audio_abierto()) Mix_HaltChannel(-1);
        reset_estado_global_trusquelo();
        reloj.reset();
    }

    // A real level's picture, the collector on a cell in the middle of the view, the camera
    // where play put it.
    void nivel_real(int n) {
        iniciar_partida_en(n);
        estado = "LIMPIANDO";
        MENSAJES.clear();
        TEMBLOR_FRAMES = 0;
        recogedor->x = centro_celda(15);
        recogedor->y = centro_celda(11);
        off_x = 56;
        off_y = 0;
    }

    // The bare level picture as the frozen camera shows it.
    static Surface vista_esperada() {
        Surface s = Surface::opaque(GAME_W, GAME_H);
        copiar_vista_mapa(s, int(off_x), int(off_y));
        return s;
    }
};
