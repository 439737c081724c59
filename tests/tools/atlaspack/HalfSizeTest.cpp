/*
 * Checks the halving of a picture, where each 2 x 2 block becomes one texel. Small surfaces are
 * built from lists of texels, halved, and read back as numbers. Colours are weighted by alpha,
 * while alpha itself is a plain average over the texels the block really has.
 */
#include "atlaspack/HalfSize.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using Texel = std::array<int, 4>;  // R, G, B, A

// Takes the texels row by row and needs at least w * h of them. The pitch is used for the row
// start because rows may be padded.
SDL_Surface* Surface(int w, int h, const std::vector<Texel>& texels) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 4; ++c)
                static_cast<Uint8*>(s->pixels)[y * s->pitch + x * 4 + c] =
                    static_cast<Uint8>(texels[static_cast<size_t>(y * w + x)][static_cast<size_t>(c)]);
    return s;
}

// Returns ints rather than bytes, so a failed comparison prints numbers and not characters.
Texel At(const SDL_Surface* s, int x, int y) {
    const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

struct HalfCase {
    const char* name;
    int w, h;
    std::vector<Texel> in;
    Texel out;  // the first texel of the half-size picture
};

TEST(HalfSizeTest, EachBlockBecomesOneTexelWeightedByItsAlpha) {
    const Texel red{255, 0, 0, 255}, blue{0, 0, 255, 255}, clear{0, 0, 0, 0}, halfGreen{0, 255, 0, 128};
    // In the case with halfGreen the alphas add up to 255 + 128 = 383. Red is 255 * 255 / 383,
    // about 170, green is 255 * 128 / 383, about 85, and alpha is 383 / 4, rounded to 96.
    const HalfCase cases[] = {
        {"one colour stays", 2, 2, {red, red, red, red}, red},
        {"two colours mix", 2, 2, {red, blue, red, blue}, {128, 0, 128, 255}},
        // A plain average would darken the edge towards the black of the clear texels.
        {"clear texels lend no colour", 2, 2, {red, clear, clear, clear}, {255, 0, 0, 64}},
        {"alpha weighs the colours", 2, 2, {red, halfGreen, clear, clear}, {170, 85, 0, 96}},
        {"a single texel is its own block", 1, 1, {blue}, blue},
    };
    for (const HalfCase& c : cases) {
        SDL_Surface* half = HalfSize(Surface(c.w, c.h, c.in));
        ASSERT_NE(half, nullptr) << c.name;
        EXPECT_EQ(At(half, 0, 0), c.out) << c.name;
        SDL_FreeSurface(half);
    }
}

TEST(HalfSizeTest, AnOddSizeKeepsItsLastRowAndColumn) {
    const Texel r{255, 0, 0, 255}, g{0, 255, 0, 255}, b{0, 0, 255, 255};
    // 3 x 3: the last column is green, the last row blue.
    SDL_Surface* half = HalfSize(Surface(3, 3, {r, r, g, r, r, g, b, b, b}));
    ASSERT_NE(half, nullptr);
    EXPECT_EQ(half->w, 2);
    EXPECT_EQ(half->h, 2);
    EXPECT_EQ(At(half, 0, 0), r);
    EXPECT_EQ(At(half, 1, 0), g);
    EXPECT_EQ(At(half, 0, 1), b);
    EXPECT_EQ(At(half, 1, 1), b);
    SDL_FreeSurface(half);
}

}  // namespace
