// One frame of 20 rats: each updated toward the collector and drawn onto the game view.
// The goal is a median under 0.5 ms.
#include <cstdio>
#include <memory>
#include "actors/rata.h"
#include "maze/mapa.h"
#include "modelo/config.h"
#include "platform/random.h"
#include "registro.h"

namespace {

// A 40 x 24 grid: wall border and a pillar on every other cell, like a maze's density of walls.
void poner_rejilla() {
    MAPA.assign(24, std::vector<uint8_t>(40, 0));
    for (int f = 0; f < 24; ++f)
        for (int c = 0; c < 40; ++c)
            if (f == 0 || c == 0 || f == 23 || c == 39 || (f % 2 == 0 && c % 2 == 0)) MAPA[f][c] = 1;
    FILAS = 24;
    COLS = 40;
}

struct Registro {
    Registro() {
        auto vista = std::make_shared<Surface>();
        auto paso = std::make_shared<int>(0);
        bench_cases().push_back(BenchCase{
            "20 rats: update and draw one frame",
            [=] {
                poner_rejilla();
                seed_random(2);
                *vista = Surface::opaque(GAME_W, GAME_H);
                ratas.clear();
                for (int i = 0; i < 20; ++i) ratas.emplace_back(40, std::vector<Celda>{{1 + (i % 11) * 2, 1 + (i * 7) % 31}});
            },
            [=] {
                const double tx = 42 + (*paso % 200) * 2.5, ty = 42 + (*paso % 120) * 2.5;
                ++*paso;
                for (Rata& r : ratas) r.update(tx, ty);
                for (const Rata& r : ratas) r.draw(*vista, 0, 0);
            },
            200,
            [](double ms) { std::printf("  goal: under 0.5 ms %s\n", ms < 0.5 ? "ok" : "MISSED"); }});
    }
} registro;

}  // namespace
