#pragma once
#include <cstddef>
#include <cstdint>

/// A fast 64-bit hash of bytes, for telling whether data changed (draw lists, cached files);
/// not for defending against someone who picks the bytes.
class Hash64 {
public:
    /// Folds the bytes into `seed`; the same bytes from the same seed give the same hash.
    static uint64_t Of(const void* data, size_t bytes, uint64_t seed = kSeed);
    /// Folds one value into the hash.
    static uint64_t Mix(uint64_t hash, uint64_t value);

    static constexpr uint64_t kSeed = 0x51ED270B27AB5CB1ull;
};
