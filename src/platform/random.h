#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// General-purpose generator: everything but maze generation and sound noise. Safe to call
// from the whistle thread. Seeded from the system at start; tests can seed it.
void seed_random(uint64_t seed);
int rand_int(int lo, int hi);              // uniform, both ends included
double rand_real(double lo, double hi);    // uniform in [lo, hi)
double rand01();                           // uniform in [0, 1)
size_t rand_index(size_t n);               // uniform in [0, n), n > 0
template <class T> const T& rand_choice(const std::vector<T>& v) { return v[rand_index(v.size())]; }

// The sample-noise generator of the sound synthesis.
void seed_noise(uint64_t seed);
double noise_real(double lo, double hi);
int noise_int(int lo, int hi);             // both ends included
