// Building a level as its set-up does, without painting: grid, relief zone, border,
// reachable cells, then the rabbit's route over them.
#include <cstdio>
#include "maze/camino.h"
#include "maze/nivel.h"
#include "registro.h"

namespace {
size_t sumidero = 0;  // keeps the work from being optimised away

BenchCase construir(int nivel, int repeats, double meta_ms) {
    BenchCase b;
    b.name = "maze: build level " + std::to_string(nivel) + " (grid, zone, acc, route)";
    b.run = [nivel] {
        const NivelConstruido n = construir_nivel(nivel);
        sumidero += generar_camino_total(n.acc).size();
    };
    b.repeats = repeats;
    b.report = [meta_ms](double ms) {
        std::printf("    goal %.0f ms: %s\n", meta_ms, ms < meta_ms ? "met" : "NOT MET");
    };
    return b;
}

BenchCase solo_camino(int nivel) {
    static NivelConstruido n;
    BenchCase b;
    b.name = "maze: route only, level " + std::to_string(nivel);
    b.setup = [nivel] { n = construir_nivel(nivel); };
    b.run = [] { sumidero += generar_camino_total(n.acc).size(); };
    b.repeats = 15;
    return b;
}

RegistrarBench nivel_99(construir(99, 30, 20));
RegistrarBench nivel_300(construir(300, 15, 300));
RegistrarBench camino_300(solo_camino(300));
}  // namespace
