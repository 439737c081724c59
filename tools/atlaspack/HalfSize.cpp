/*
 * Halves an RGBA32 surface by averaging blocks of 2x2 pixels. HalfSize gathers the pixels of a
 * block through Block::Add and writes their average with Block::Store.
 */
#include "HalfSize.h"

#include <algorithm>
#include <cstdint>

namespace {

// Sums of the four texels of a block, colour weighted by alpha.
struct Block {
    uint32_t r = 0, g = 0, b = 0, a = 0;
    void Add(const uint8_t* p) {
        // Weighting by alpha keeps transparent pixels from tinting the result. One opaque red
        // pixel and three transparent ones give r = 65025 and a = 255, so red stays 255 while
        // alpha becomes 64.
        r += p[0] * p[3];
        g += p[1] * p[3];
        b += p[2] * p[3];
        a += p[3];
    }
    void Store(uint8_t* out) const {
        // A fully transparent block has no weight to divide by.
        if (a == 0) {
            out[0] = out[1] = out[2] = out[3] = 0;
            return;
        }
        out[0] = static_cast<uint8_t>((r + a / 2) / a);
        out[1] = static_cast<uint8_t>((g + a / 2) / a);
        out[2] = static_cast<uint8_t>((b + a / 2) / a);
        out[3] = static_cast<uint8_t>((a + 2) / 4);
    }
};

}  // namespace

// Takes over the input and frees it even when the new surface cannot be made, in which case null
// is returned.
SDL_Surface* HalfSize(SDL_Surface* rgba) {
    const int w = (rgba->w + 1) / 2, h = (rgba->h + 1) / 2;
    SDL_Surface* half = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (half) {
        const auto* in = static_cast<const uint8_t*>(rgba->pixels);
        auto* out = static_cast<uint8_t*>(half->pixels);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                Block block;
                for (int dy = 0; dy < 2; ++dy)
                    for (int dx = 0; dx < 2; ++dx) {
                        // Odd sizes round up, and the last row or column is read twice: at width
                        // 5, x = 2 reads column 4 for both samples.
                        const int sx = std::min(2 * x + dx, rgba->w - 1), sy = std::min(2 * y + dy, rgba->h - 1);
                        block.Add(in + sy * rgba->pitch + sx * 4);
                    }
                block.Store(out + y * half->pitch + x * 4);
            }
        }
    }
    SDL_FreeSurface(rgba);
    return half;
}
