// The title's figures, each drawn once onto a 1920 x 1080 canvas as a title frame does.
// Goals: the giant rabbit at full size under 1 ms, the rat and the collector under 0.3 ms each.
#include <cstdio>
#include <memory>
#include <string>
#include "display/ventana.h"
#include "modelo/config.h"
#include "registro.h"
#include "title/conejo_gigante.h"
#include "title/prota.h"
#include "title/rata_asomando.h"

namespace {

void registrar(const std::string& nombre, double meta, void (*dibuja)(Surface&, int)) {
    auto lienzo = std::make_shared<Surface>();
    auto paso = std::make_shared<int>(0);
    bench_cases().push_back(BenchCase{
        nombre,
        [=] {
            SCREEN_W = 1920;
            SCREEN_H = 1080;
            *lienzo = Surface::opaque(1920, 1080);
            lienzo->fill(Color(40, 60, 90));
        },
        [=] { dibuja(*lienzo, (*paso)++); },
        300,
        [=](double ms) { std::printf("  goal: under %.1f ms %s\n", meta, ms < meta ? "ok" : "MISSED"); }});
}

struct Registro {
    Registro() {
        registrar("giant rabbit, esc 1.0", 1.0, [](Surface& s, int k) {
            dibujar_conejo_gigante(s, 900 + k % 7, 600, 1.0, k / 60.0, k % 2 ? "izq" : "", "der");
        });
        registrar("giant rabbit, esc 0.3", 1.0, [](Surface& s, int k) {
            dibujar_conejo_gigante(s, 300 + k % 7, 600, 0.3, k / 60.0, "", "");
        });
        registrar("peeking rat, out", 0.3, [](Surface& s, int k) {
            dibujar_rata_asomando(s, k % 2 ? "izq" : "der", k / 60.0, 1.0, RATA_FUERA, 0);
        });
        registrar("title collector", 0.3, [](Surface& s, int k) {
            dibujar_prota(s, 700.5 + k % 9, 800, k % 2 ? "izq" : "der", k % 3 == 0);
        });
    }
} registro;

}  // namespace
