// trusquelo-bench: times registered cases, prints the median of repeated runs in ms.
//   trusquelo-bench [FILTER]   runs the cases whose name contains FILTER
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include "registro.h"

std::vector<BenchCase>& bench_cases() {
    static std::vector<BenchCase> v;
    return v;
}

double median_ms(const BenchCase& c) {
    std::vector<double> t;
    for (int i = 0; i < c.repeats; ++i) {
        auto a = std::chrono::steady_clock::now();
        c.run();
        auto b = std::chrono::steady_clock::now();
        t.push_back(std::chrono::duration<double, std::milli>(b - a).count());
    }
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
}

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::string filtro = argc > 1 ? argv[1] : "";
    for (auto& c : bench_cases()) {
        if (c.name.find(filtro) == std::string::npos) continue;
        if (c.setup) c.setup();
        double ms = median_ms(c);
        std::printf("%-50s %10.3f ms (median of %d)\n", c.name.c_str(), ms, c.repeats);
        if (c.report) c.report(ms);
        std::fflush(stdout);
    }
    return 0;
}
