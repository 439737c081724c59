/*
 * Measures how far two pictures are apart and loads picture files into the packed form that the
 * measure takes. The comparison counts channel differences in a histogram and reads the percentile
 * and the largest difference from it in one ascending pass, without sorting. Loading goes through
 * SDL_image and a conversion to one fixed pixel format, so the file's own format does not matter
 * to callers.
 */
#include "platform/render/window/PictureDifference.h"

#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <sstream>

PictureDifference PictureDifference::Of(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b,
                                        double share) {
    std::array<size_t, 256> counts{};
    double sum = 0;
    // Pixels beyond the shorter picture are ignored, so callers have to compare the sizes
    // themselves.
    const size_t n = a.size() < b.size() ? a.size() : b.size();
    for (size_t i = 0; i < n; ++i) {
        for (int shift = 0; shift <= 16; shift += 8) {
            // The casts to int come before the subtraction, because unsigned values would wrap
            // when b is the larger.
            const int d = std::abs(static_cast<int>((a[i] >> shift) & 0xFF) - static_cast<int>((b[i] >> shift) & 0xFF));
            ++counts[static_cast<size_t>(d)];
            sum += d;
        }
    }
    PictureDifference result;
    const size_t channels = n * 3;
    // Without pixels the result stays all zero, which also avoids dividing by zero.
    if (channels == 0) return result;
    result.mean = sum / static_cast<double>(channels);
    // With 4 pixels and a share of 0.9, 10.8 of 12 channels rounds up to 11. If ten differ by 0,
    // one by 3 and one by 40, the count reaches 11 at 3, so the percentile is 3 and the largest
    // 40.
    const auto wanted = static_cast<size_t>(std::ceil(share * static_cast<double>(channels)));
    size_t seen = 0;
    bool found = false;
    for (size_t d = 0; d < counts.size(); ++d) {
        if (counts[d] == 0) continue;
        seen += counts[d];
        result.largest = static_cast<int>(d);
        if (!found && seen >= wanted) {
            result.percentile = static_cast<int>(d);
            found = true;
        }
    }
    return result;
}

std::string PictureDifference::Describe() const {
    std::ostringstream s;
    s << "mean " << mean << ", percentile " << percentile << ", largest " << largest;
    return s.str();
}

bool LoadPicture(const std::string& path, std::vector<uint32_t>& rgb, int& width, int& height) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return false;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB888, 0);
    SDL_FreeSurface(loaded);
    if (!converted) return false;
    width = converted->w;
    height = converted->h;
    rgb.clear();
    rgb.reserve(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
        // Rows may be padded, so each starts at a multiple of the pitch in bytes, not of the
        // width.
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(converted->pixels) +
                                                            static_cast<ptrdiff_t>(y) * converted->pitch);
        for (int x = 0; x < width; ++x) rgb.push_back(row[x] & 0xFFFFFFu);
    }
    SDL_FreeSurface(converted);
    return true;
}
