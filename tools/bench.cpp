// trusquelo-bench: times registered cases, prints the median of repeated runs in ms.
//   trusquelo-bench [FILTER]   runs the cases whose name contains FILTER
// Each line gives the median wall time and the mean processor time of all the process's threads.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include "registro.h"

std::vector<BenchCase>& bench_cases() {
    static std::vector<BenchCase> v;
    return v;
}

namespace {
double ms_of(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}
}  // namespace

Timing time_case(const BenchCase& c) {
    std::vector<double> t;
    const double cpu0 = ms_of(CLOCK_PROCESS_CPUTIME_ID);
    for (int i = 0; i < c.repeats; ++i) {
        const double a = ms_of(CLOCK_MONOTONIC);
        c.run();
        t.push_back(ms_of(CLOCK_MONOTONIC) - a);
    }
    std::sort(t.begin(), t.end());
    return Timing{t[t.size() / 2], (ms_of(CLOCK_PROCESS_CPUTIME_ID) - cpu0) / c.repeats};
}

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::string filtro = argc > 1 ? argv[1] : "";
    for (auto& c : bench_cases()) {
        if (c.name.find(filtro) == std::string::npos) continue;
        if (c.setup) c.setup();
        const Timing t = time_case(c);
        std::printf("%-50s %10.3f ms (median of %d; %.3f ms of CPU a run)\n", c.name.c_str(), t.wall_ms, c.repeats,
                    t.cpu_ms);
        if (c.report) c.report(t.wall_ms);
        std::fflush(stdout);
    }
    return 0;
}
