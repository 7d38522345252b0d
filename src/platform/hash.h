#pragma once
#include <cstdint>
#include <string_view>

// Keyed 64-bit string hash (SipHash-2-4) as a signed value. The key is drawn afresh at each
// start, so a text hashes the same within a run and differently from one run to the next.
int64_t keyed_hash(std::string_view text);
void set_hash_key(uint64_t k0, uint64_t k1);
