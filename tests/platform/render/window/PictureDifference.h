#pragma once
#include <cstdint>
#include <string>
#include <vector>

/// How far two pictures of one size are apart, taken over every colour channel of every pixel
/// (differences of 0..255). Two renderers never agree to the last unit on edges, so checks
/// bound the mean and a high percentile rather than demand equal pixels.
struct PictureDifference {
    double mean = 0;
    int percentile = 0;  // the difference that the asked share of the channels stays at or below
    int largest = 0;

    /// The difference of two 0x00RRGGBB pictures of the same length; `share` in (0, 1] picks
    /// the percentile.
    static PictureDifference Of(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b, double share);
    std::string Describe() const;
};

/// Reads a PNG as 0x00RRGGBB values, rows top-down; false when it cannot be read.
bool LoadPicture(const std::string& path, std::vector<uint32_t>& rgb, int& width, int& height);
