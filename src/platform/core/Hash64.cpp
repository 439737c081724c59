#include "platform/core/Hash64.h"

#include <cstring>

uint64_t Hash64::Mix(uint64_t h, uint64_t v) {
    h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    h *= 0xFF51AFD7ED558CCDull;
    return h ^ (h >> 32);  // the high bits of the product reach the low ones
}

uint64_t Hash64::Of(const void* data, size_t bytes, uint64_t h) {
    const auto* p = static_cast<const unsigned char*>(data);
    // Four lanes that do not wait on each other: a cached atlas page (16 MiB) is checked at the
    // speed of memory rather than of one chain of multiplies.
    if (bytes >= 64) {
        uint64_t lane[4] = {h, h ^ 0x2545F4914F6CDD1Dull, h ^ 0x9E3779B97F4A7C15ull, h ^ 0xC2B2AE3D27D4EB4Full};
        for (; bytes >= 32; p += 32, bytes -= 32) {
            for (int i = 0; i < 4; ++i) {
                uint64_t v;
                std::memcpy(&v, p + 8 * i, 8);
                lane[i] = Mix(lane[i], v);
            }
        }
        h = Mix(Mix(Mix(lane[0], lane[1]), lane[2]), lane[3]);
    }
    for (; bytes >= 8; p += 8, bytes -= 8) {
        uint64_t v;
        std::memcpy(&v, p, 8);
        h = Mix(h, v);
    }
    uint64_t tail = 0;
    if (bytes > 0) std::memcpy(&tail, p, bytes);
    return Mix(h, tail ^ (static_cast<uint64_t>(bytes) << 56));
}
