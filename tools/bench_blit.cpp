// Blending a translucent surface over the whole display, as the game over's veil and the
// fades of the screens between levels do every frame.
#include <memory>
#include "registro.h"

namespace {

void registrar(int w, int h) {
    auto pantalla = std::make_shared<Surface>();
    auto velo = std::make_shared<Surface>();
    auto fundido = std::make_shared<Surface>();
    const std::string tam = std::to_string(w) + "x" + std::to_string(h);
    auto preparar = [=] {
        *pantalla = Surface::opaque(w, h);
        pantalla->fill(Color(200, 120, 40));
        *velo = Surface::with_alpha(w, h);
        velo->fill(Color(0, 0, 0, 180));
        *fundido = Surface::opaque(w, h);
        fundido->fill(Color(0, 0, 0));
        fundido->set_alpha(128);
    };
    bench_cases().push_back(BenchCase{"veil (per-pixel alpha) over the display " + tam, preparar,
                                      [=] { pantalla->blit(*velo, 0, 0); }, 20, nullptr});
    bench_cases().push_back(BenchCase{"fade (surface alpha) over the display " + tam, preparar,
                                      [=] { pantalla->blit(*fundido, 0, 0); }, 20, nullptr});
}

const bool registrado = [] {
    registrar(1920, 1080);
    registrar(3840, 2160);
    return true;
}();

}  // namespace
