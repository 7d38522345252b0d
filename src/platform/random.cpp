/*
 * Keeps two independent generators, general and noise, each a 64-bit Mersenne Twister behind its
 * own mutex, so that seeding or drawing from one does not shift the sequence of the other.
 */
#include "platform/random.h"
#include <mutex>
#include <random>

namespace {
// One locked engine; the whistle thread draws from the general one too.
struct Gen {
    std::mutex m;
    std::mt19937_64 g{std::random_device{}()};

    void seed(uint64_t s) {
        std::lock_guard l(m);
        g.seed(s);
    }
    template <class Dist> auto draw(Dist d) {
        std::lock_guard l(m);
        return d(g);
    }
};
Gen& general() { static Gen g; return g; }
Gen& ruido() { static Gen g; return g; }
}  // namespace

void seed_random(uint64_t seed) { general().seed(seed); }
int rand_int(int lo, int hi) { return general().draw(std::uniform_int_distribution<int>(lo, hi)); }
double rand_real(double lo, double hi) { return general().draw(std::uniform_real_distribution<double>(lo, hi)); }
double rand01() { return rand_real(0.0, 1.0); }
size_t rand_index(size_t n) { return general().draw(std::uniform_int_distribution<size_t>(0, n - 1)); }

void tiradas_seguidas(const std::function<void(TiradasSeguidas&)>& fn) {
    Gen& g = general();
    // Held for the whole of fn, and not recursive: a call to rand_int or another general draw from
    // inside fn would lock it twice on one thread. The noise draws use the other mutex.
    std::lock_guard l(g.m);
    TiradasSeguidas t(g.g);
    fn(t);
}

void seed_noise(uint64_t seed) { ruido().seed(seed); }
double noise_real(double lo, double hi) { return ruido().draw(std::uniform_real_distribution<double>(lo, hi)); }
int noise_int(int lo, int hi) { return ruido().draw(std::uniform_int_distribution<int>(lo, hi)); }
