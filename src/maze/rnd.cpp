#include "maze/rnd.h"
#include <string>
#include "platform/hash.h"

Rnd crear_rnd(uint64_t seed_local) {
    seed_local &= 0xffffffffULL;  // a seed holds at most 32 bits
    return [seed_local]() mutable -> int64_t {
        // The product stays below 2^63, so the exact value fits before the 31-bit mask.
        seed_local = (1103515245ULL * seed_local + 12345ULL) & 0x7fffffffULL;
        return static_cast<int64_t>(seed_local);
    };
}

uint32_t semilla_desde_hash(int64_t hash) {
    // Negating in unsigned arithmetic gives |hash| even for -2^63 (which is 2^63, low bits 0).
    const uint64_t magnitud = hash < 0 ? 0 - static_cast<uint64_t>(hash) : static_cast<uint64_t>(hash);
    return static_cast<uint32_t>(magnitud & 0xffffffffULL);
}

uint32_t semilla_laberinto(std::string_view semilla_usuario, std::string_view tag, int nivel) {
    std::string texto(semilla_usuario);
    texto += tag;
    texto += std::to_string(nivel);
    return semilla_desde_hash(keyed_hash(texto));
}
