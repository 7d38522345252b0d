#pragma once
// The maze generator: a linear congruential sequence made afresh for each maze, seeded from the
// keyed string hash, so a level's maze is the same all run long and changes from run to run.
#include <cstdint>
#include <functional>
#include <string_view>

// A generator of no arguments that keeps its own state; whoever receives it by reference
// advances the same sequence. Values are never negative.
using Rnd = std::function<int64_t()>;

// The LCG over `seed_local`: state = (1103515245 * state + 12345) & 0x7fffffff, returned.
Rnd crear_rnd(uint64_t seed_local);

// |hash| & 0xffffffff, the absolute value taken without overflow (-2^63 gives 0).
uint32_t semilla_desde_hash(int64_t hash);
// The seed of one maze: the hash of the seed text, then the tag ("MAP", "TUTORIAL"), then the
// level in decimal.
uint32_t semilla_laberinto(std::string_view semilla_usuario, std::string_view tag, int nivel);
