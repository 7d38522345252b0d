#pragma once
// A headless game for the core tests: dummy window, virtual clock, scripted input, and
// recorders in place of the blocking screens.
#include <gtest/gtest.h>
#include <cstdlib>
#include <deque>
#include <memory>
#include <ostream>
#include <string>
#include <vector>
#include "actors/conejo.h"
#include "actors/mensaje_flotante.h"
#include "actors/nota_musical.h"
#include "actors/rata.h"
#include "actors/recogedor.h"
#include "core/arranque.h"
#include "core/bucle.h"
#include "core/flujo.h"
#include "core/pantallas.h"
#include "core/sonidos_partida.h"
#include "display/ventana.h"
#include "maze/camino.h"
#include "maze/mapa.h"
#include "maze/nivel.h"
#include "modelo/config.h"
#include "modelo/estado.h"
#include "modelo/highscores.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/events.h"
#include "platform/numeric.h"
#include "platform/random.h"
#include "platform/salida.h"

inline void PrintTo(const Highscore& h, std::ostream* os) {
    *os << "(" << h.iniciales << ", " << h.puntos << ", " << h.nivel << ", " << h.difi << ")";
}

// Every cell is corridor inside a wall border.
inline void poner_sala(int filas, int cols) {
    MAPA.assign(size_t(filas), std::vector<uint8_t>(size_t(cols), 0));
    for (int f = 0; f < filas; ++f)
        for (int c = 0; c < cols; ++c)
            if (f == 0 || c == 0 || f == filas - 1 || c == cols - 1) MAPA[size_t(f)][size_t(c)] = 1;
    FILAS = filas;
    COLS = cols;
    acc = obtener_accesibles(MAPA, 1, 1);
    surface_mapa = Surface::opaque(cols * TILE_SIZE, filas * TILE_SIZE);
    zanahoria_activa = false;
    zanahoria_pos.reset();
}

constexpr double centro(int celda) { return celda * TILE_SIZE + TILE_SIZE / 2; }

inline std::vector<ScriptFrame> frames_vacios(int n) { return std::vector<ScriptFrame>(size_t(n)); }

class Partida : public ::testing::Test {
protected:
    std::unique_ptr<VirtualClock> reloj;
    Pantallas reales;
    std::vector<std::string> llamadas;    // the screens called, in order
    std::vector<uint32_t> instantes;      // the virtual time of each call
    std::deque<std::string> pausas;       // what the pause answers, one per call
    std::deque<std::string> muertes;      // forced death results; empty: the life decides
    uint32_t pausa_ms = 0;                // virtual time spent in each pause

    void SetUp() override {
        static const bool listo = [] {
            setenv("SDL_VIDEODRIVER", "dummy", 0);
            setenv("SDL_AUDIODRIVER", "dummy", 0);
            iniciar_sdl();
            abrir_audio();
            init_render();
            abrir_fuentes_juego();
            return true;
        }();
        (void)listo;
        reloj = std::make_unique<VirtualClock>(10000);
        clock_juego.restart();
        seed_random(7);
        reales = pantallas;
        pantallas.pausa = [this] {
            anotar("pausa");
            reloj->advance(pausa_ms);
            std::string r = pausas.empty() ? "continuar" : pausas.front();
            if (!pausas.empty()) pausas.pop_front();
            return r;
        };
        pantallas.splash_screen = [this] { anotar("splash"); };
        pantallas.pantalla_titulo = [this] {
            anotar("titulo");
            DIFICULTAD = 2;
            ratas_iniciales = 1;
            modo_extremo = 0;
            MODO_RECORD = "NORMAL";
            return iniciar_partida();
        };
        pantallas.animacion_electrocutado = [this](Recogedor& r) {
            anotar("muerte");
            r.vidas -= 1;
            std::string res = r.vidas <= 0 ? "menu" : "continuar";
            if (!muertes.empty()) {
                res = muertes.front();
                muertes.pop_front();
            }
            if (res == "continuar") r.reset();
            return res;
        };
        pantallas.pantalla_mensaje_enhorabuena = [this](int n) { anotar("enhorabuena " + std::to_string(n)); };
        pantallas.pantalla_resumen = [this](int n, int s, int v) {
            anotar("resumen " + std::to_string(n) + " " + std::to_string(s) + " " + std::to_string(v));
        };
        pantallas.pedir_iniciales = [this](bool rec) {
            anotar(rec ? "iniciales record" : "iniciales");
            return std::string("XYZ");
        };
        HIGHSCORES.clear();
        MENSAJES.clear();
        NOTAS.clear();
        TEMBLOR_FRAMES = 0;
        ratas_iniciales = 1;
        modo_extremo = 0;
        MODO_RECORD = "NORMAL";
        jx = jy = 0;
        t_parpadeo = 0;
        script_input(frames_vacios(0));
    }

    void TearDown() override {
        end_script();
        pantallas = reales;
        detener_silbido();
        reloj.reset();
    }

    void anotar(const std::string& s) {
        llamadas.push_back(s);
        instantes.push_back(ticks_ms());
    }

    // A game at level 1 ready to play, as the difficulty menu leaves it.
    void nueva_partida() {
        iniciar_partida();
        estado = "SEMBRANDO";
    }

    // Level n built for real, the collector on its start cell, sowing about to begin.
    void nivel_real(int n) { estado = iniciar_partida_en(n); }

    // An open room in play: the collector at (x, y), invulnerability spent, no rats.
    void sala_en_juego(double x, double y, int filas = 24, int cols = 40) {
        poner_sala(filas, cols);
        nivel = 2;
        ES_BONUS = false;
        camino_total = generar_camino_total(acc);
        recogedor.emplace();
        recogedor->x = x;
        recogedor->y = y;
        recogedor->invulnerable = 0;
        conejo.emplace(camino_total, nivel);
        cagadas.clear();
        ratas = {};
        estado = "LIMPIANDO";
        detener_silbido();
    }

    // A rat standing still at (x, y).
    Rata& rata_quieta(double x, double y) {
        ratas.emplace_back(nivel, std::vector<Celda>{{1, 1}});
        ratas.back().x = x;
        ratas.back().y = y;
        ratas.back().vel = 0;
        return ratas.back();
    }
};
