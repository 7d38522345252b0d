#include "platform/random.h"
#include <mutex>
#include <random>

namespace {
struct Gen {
    std::mutex m;
    std::mt19937_64 g{std::random_device{}()};
};
Gen& general() { static Gen g; return g; }
Gen& ruido() { static Gen g; return g; }
}  // namespace

void seed_random(uint64_t seed) {
    std::lock_guard l(general().m);
    general().g.seed(seed);
}

int rand_int(int lo, int hi) {
    auto& G = general();
    std::lock_guard l(G.m);
    return std::uniform_int_distribution<int>(lo, hi)(G.g);
}

double rand_real(double lo, double hi) {
    auto& G = general();
    std::lock_guard l(G.m);
    return std::uniform_real_distribution<double>(lo, hi)(G.g);
}

double rand01() { return rand_real(0.0, 1.0); }

size_t rand_index(size_t n) {
    auto& G = general();
    std::lock_guard l(G.m);
    return std::uniform_int_distribution<size_t>(0, n - 1)(G.g);
}

void seed_noise(uint64_t seed) {
    std::lock_guard l(ruido().m);
    ruido().g.seed(seed);
}

double noise_real(double lo, double hi) {
    auto& G = ruido();
    std::lock_guard l(G.m);
    return std::uniform_real_distribution<double>(lo, hi)(G.g);
}

int noise_int(int lo, int hi) {
    auto& G = ruido();
    std::lock_guard l(G.m);
    return std::uniform_int_distribution<int>(lo, hi)(G.g);
}
