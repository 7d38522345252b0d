/*
 * Absorbs a text eight bytes at a time into a four-word state seeded from the process key, then
 * folds that state into 64 bits. The key is drawn on first use and kept; set_hash_key replaces
 * both halves, after which earlier hashes no longer match new ones.
 */
#include "platform/hash.h"
#include <cstring>
#include <random>

namespace {
struct Clave {
    uint64_t k0, k1;
    Clave() {
        std::random_device rd;
        k0 = (uint64_t(rd()) << 32) ^ rd();
        k1 = (uint64_t(rd()) << 32) ^ rd();
    }
};
Clave& clave() { static Clave c; return c; }

inline uint64_t rotl(uint64_t x, int b) { return (x << b) | (x >> (64 - b)); }

struct Sip {
    uint64_t v0, v1, v2, v3;
    void round() {
        v0 += v1; v1 = rotl(v1, 13); v1 ^= v0; v0 = rotl(v0, 32);
        v2 += v3; v3 = rotl(v3, 16); v3 ^= v2;
        v0 += v3; v3 = rotl(v3, 21); v3 ^= v0;
        v2 += v1; v1 = rotl(v1, 17); v1 ^= v2; v2 = rotl(v2, 32);
    }
    void bloque(uint64_t m) {
        v3 ^= m;
        round(); round();
        v0 ^= m;
    }
};
}  // namespace

void set_hash_key(uint64_t k0, uint64_t k1) { clave().k0 = k0; clave().k1 = k1; }

int64_t keyed_hash(std::string_view text) {
    const uint64_t k0 = clave().k0, k1 = clave().k1;
    Sip s{k0 ^ 0x736f6d6570736575ULL, k1 ^ 0x646f72616e646f6dULL,
          k0 ^ 0x6c7967656e657261ULL, k1 ^ 0x7465646279746573ULL};
    const size_t n = text.size();
    size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        uint64_t m = 0;
        for (int b = 0; b < 8; ++b) m |= uint64_t(uint8_t(text[i + b])) << (8 * b);
        s.bloque(m);
    }
    // The length modulo 256 takes the top byte, leaving room for the at most seven tail bytes: an
    // 11-byte text puts 0x0B on top and text[8] to text[10] in the low three.
    uint64_t last = uint64_t(n & 0xff) << 56;
    for (size_t b = 0; i + b < n; ++b) last |= uint64_t(uint8_t(text[i + b])) << (8 * b);
    s.bloque(last);
    s.v2 ^= 0xff;
    s.round(); s.round(); s.round(); s.round();
    uint64_t h = s.v0 ^ s.v1 ^ s.v2 ^ s.v3;
    int64_t r;
    std::memcpy(&r, &h, sizeof r);
    return r;
}
