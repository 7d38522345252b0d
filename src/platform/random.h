#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <random>
#include <vector>

// General-purpose generator: everything but maze generation and sound noise. Safe to call
// from the whistle thread. Seeded from the system at start; tests can seed it.
void seed_random(uint64_t seed);
int rand_int(int lo, int hi);              // uniform, both ends included
double rand_real(double lo, double hi);    // uniform in [lo, hi)
double rand01();                           // uniform in [0, 1)
size_t rand_index(size_t n);               // uniform in [0, n), n > 0
template <class T> const T& rand_choice(const std::vector<T>& v) { return v[rand_index(v.size())]; }

// Draws from the general generator while it is held: the same numbers as the calls above, in
// the same order, without taking the lock for each (a big level's textures draw millions).
class TiradasSeguidas {
public:
    int rand_int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(g_); }
    size_t rand_index(size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(g_); }
    template <class T> const T& rand_choice(const std::vector<T>& v) { return v[rand_index(v.size())]; }

private:
    friend void tiradas_seguidas(const std::function<void(TiradasSeguidas&)>& fn);
    explicit TiradasSeguidas(std::mt19937_64& g) : g_(g) {}
    std::mt19937_64& g_;
};
// Runs fn with the general generator held; fn must draw only through its argument.
void tiradas_seguidas(const std::function<void(TiradasSeguidas&)>& fn);

// The sample-noise generator of the sound synthesis.
void seed_noise(uint64_t seed);
double noise_real(double lo, double hi);
int noise_int(int lo, int hi);             // both ends included
