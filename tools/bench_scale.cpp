// Smooth scaling of the game view to the display, against SDL's own linear stretch on the
// same sizes; the goal is at least three times SDL's speed.
#include <SDL.h>
#include <cstdio>
#include <map>
#include <memory>
#include "registro.h"

namespace {

// One entry per destination width: SDL's case leaves its time here for smooth_scale's report to
// divide.
struct Medida {
    double sdl_ms = 0;
};
std::map<int, Medida>& medidas() {
    static std::map<int, Medida> m;
    return m;
}

// Built on the first call and then shared by every case, so all of them scale the same picture.
// The channels wrap at 256 (x = 36 gives red 252, x = 37 gives 3), so smooth ramps meet hard
// edges.
Surface& vista() {
    static Surface s = [] {
        Surface v = Surface::opaque(896, 672);
        for (int y = 0; y < v.h(); ++y)
            for (int x = 0; x < v.w(); ++x) v.set(x, y, Color(x * 7 % 256, y * 5 % 256, (x ^ y) % 256));
        return v;
    }();
    return s;
}

void registrar(int w, int h) {
    std::string tam = "896x672 -> " + std::to_string(w) + "x" + std::to_string(h);
    // Setup and run are separate closures holding copies of this pointer, so both reach the same
    // surface.
    auto destino = std::make_shared<Surface>();
    bench_cases().push_back(BenchCase{
        "SDL_SoftStretchLinear " + tam,
        [=] { *destino = Surface::opaque(w, h); },
        [=] {
            if (SDL_SoftStretchLinear(vista().sdl(), nullptr, destino->sdl(), nullptr) != 0)
                std::fprintf(stderr, "SDL_SoftStretchLinear: %s\n", SDL_GetError());
        },
        20,
        [=](double ms) { medidas()[w].sdl_ms = ms; }});
    bench_cases().push_back(BenchCase{
        "smooth_scale " + tam,
        nullptr,
        [=] {
            // The result is a new Surface on each run, whereas SDL's case writes into one readied
            // in setup.
            Surface s = smooth_scale(vista(), w, h);
            if (s.w() != w) std::fprintf(stderr, "smooth_scale gave the wrong size\n");
        },
        20,
        [=](double ms) {
            // Zero means SDL's case has stored no time for this width, and no ratio is printed.
            // With 9 ms for SDL and 3 ms here it prints 3.0x, ok.
            double sdl = medidas()[w].sdl_ms;
            if (sdl > 0)
                std::printf("  %.1fx the speed of SDL_SoftStretchLinear (goal: 3x) %s\n", sdl / ms,
                            sdl / ms >= 3.0 ? "ok" : "MISSED");
        }});
}

void registrar_into(int w, int h) {
    auto destino = std::make_shared<Surface>();
    bench_cases().push_back(BenchCase{
        "smooth_scale_into 896x672 -> " + std::to_string(w) + "x" + std::to_string(h),
        [=] { *destino = Surface::opaque(w, h); },
        [=] { smooth_scale_into(vista(), *destino); },
        20, nullptr});
}

struct Registro {
    Registro() {
        registrar(1440, 1080);
        registrar(2880, 2160);
        registrar_into(1440, 1080);
        registrar_into(2880, 2160);
    }
} registro;

}  // namespace
