// trusquelo-snapshot: renders a chosen state headless and writes it to PNG.
//   trusquelo-snapshot --screen NAME [--level N] [--frames K] [--size WxH] [--keys ...] [--seed S] --out F.png
#include <SDL.h>
#include <SDL_image.h>
#include <cstdio>
#include <cstdlib>
#include <string>
#include "platform/clock.h"
#include "platform/hash.h"
#include "platform/random.h"
#include "platform/surface.h"
#include "registro.h"

// The map is a function-local static because the RegistrarEscena globals in other files insert
// into it during static initialization, in no fixed order across files; the first call builds it.
// A name registered twice keeps the later scene.
std::map<std::string, SnapshotScene>& snapshot_scenes() {
    static std::map<std::string, SnapshotScene> m;
    return m;
}

static int uso() {
    std::fprintf(stderr, "usage: trusquelo-snapshot --screen NAME [--level N] [--frames K] "
                         "[--size WxH] [--keys K] [--seed S] --out FILE.png\nscreens:");
    for (auto& [n, _] : snapshot_scenes()) std::fprintf(stderr, " %s", n.c_str());
    std::fprintf(stderr, "\n");
    return 2;
}

int main(int argc, char** argv) {
    // The final 0 keeps a driver already set in the environment, so a caller can still choose a
    // real one.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    SnapshotArgs a;
    a.screen = "play";
    std::string out;
    for (int i = 1; i < argc; ++i) {
        std::string k = argv[i];
        // Advances i past the value it returns, so the loop doesn't read that value as an option;
        // at the end of argv it gives an empty string.
        auto next = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
        if (k == "--screen") a.screen = next();
        else if (k == "--level") a.level = std::atoi(next().c_str());
        else if (k == "--frames") a.frames = std::atoi(next().c_str());
        else if (k == "--size") {
            std::string v = next();
            // Both numbers must parse: "800x600" gives 2, while "800" gives 1 and ends in the
            // usage text with status 2.
            if (std::sscanf(v.c_str(), "%dx%d", &a.width, &a.height) != 2) return uso();
        } else if (k == "--keys") a.keys = next();
        else if (k == "--out") out = next();
        else if (k == "--seed") {
            // The same seed gives the same picture, byte for byte: for comparing two builds.
            const unsigned long long semilla = std::strtoull(next().c_str(), nullptr, 10);
            seed_random(semilla);
            seed_noise(semilla + 1);
            set_hash_key(semilla, semilla + 2);  // the mazes too
        }
        else a.extra.push_back(k);
    }
    auto it = snapshot_scenes().find(a.screen);
    // Must come before it->second is called, as an unknown name leaves it at end().
    if (out.empty() || it == snapshot_scenes().end()) return uso();
    VirtualClock reloj;
    Surface pic = it->second(a);
    // Scenes return an empty Surface to refuse their arguments, such as bad --keys.
    if (!pic) { std::fprintf(stderr, "scene %s made no picture\n", a.screen.c_str()); return 1; }
    if (IMG_SavePNG(pic.sdl(), out.c_str()) != 0) {
        std::fprintf(stderr, "cannot write %s: %s\n", out.c_str(), SDL_GetError());
        return 1;
    }
    std::printf("%s %dx%d\n", out.c_str(), pic.w(), pic.h());
    return 0;
}
