/*
 * Packs small generated pictures into a temporary folder and reads back the written files. The
 * sprites are added first, then packed, then written, and a write without packing must fail. The
 * tests compare the page's pixels with a freshly made copy of the sprite, and also cover the
 * clearing of old pages and output that is the same on each run.
 */
#include "atlaspack/AtlasPacker.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "support/ScopedTempDir.h"

namespace {

// A sprite whose every pixel differs, so a misplaced or mirrored copy shows.
SDL_Surface* Gradient(int w, int h, Uint8 blue) {
    // In this format the bytes lie as R, G, B, A on any platform. Steps of 20 keep the 12 columns
    // used here within a byte, the last one being 220, and `blue` tells one sprite from another.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] =
                SDL_MapRGBA(s->format, static_cast<Uint8>(x * 20), static_cast<Uint8>(y * 20), blue, 255);
    return s;
}

// The pitch is in bytes and is divided by 4 to count pixels, so the surface must have 32 bits per
// pixel. Raw values can be compared only between surfaces of the same format.
Uint32 PixelAt(SDL_Surface* s, int x, int y) { return static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x]; }

// Read as binary so that PNG bytes come through unchanged. A file that can't be opened gives an
// empty string.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

// The surfaces are handed to the packer and not freed here. "wide" is 6 x 3 in its info and 12 x 6
// in pixels, matching the scale of 2 given to Write.
void PackTwoSprites(const std::string& folder) {
    AtlasPacker packer(2048);
    packer.Add(SvgInfo{"wide", 6, 3}, Gradient(12, 6, 10));
    packer.Add(SvgInfo{"tall", 4, 9}, Gradient(5, 9, 200));
    std::string error;
    ASSERT_TRUE(packer.Pack(error)) << error;
    ASSERT_TRUE(packer.Write(folder, 2.0f, error)) << error;
}

TEST(AtlasPacker, WritesATrimmedPageWithExtrudedSprites) {
    ScopedTempDir dir;
    PackTwoSprites(dir.path());
    const auto doc = nlohmann::json::parse(ReadFile(dir / "atlas.json"));
    ASSERT_EQ(doc["pages"], nlohmann::json::array({"atlas_0.png"}));
    SDL_Surface* loaded = IMG_Load((dir / "atlas_0.png").c_str());
    ASSERT_NE(loaded, nullptr);
    // A loaded PNG may have another pixel layout, so it is converted to the format of Gradient
    // before raw pixels are compared.
    SDL_Surface* page = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    EXPECT_LT(page->w, 2048);
    EXPECT_LT(page->h, 2048);

    SDL_Surface* wide = Gradient(12, 6, 10);
    const auto& entry = doc["sprites"]["wide"];
    const int x = entry["x"], y = entry["y"];
    EXPECT_EQ(entry["w"], 12);
    EXPECT_EQ(entry["h"], 6);
    for (int sy = 0; sy < 6; ++sy)
        for (int sx = 0; sx < 12; ++sx) ASSERT_EQ(PixelAt(page, x + sx, y + sy), PixelAt(wide, sx, sy));
    // The ring around the sprite repeats its edge pixels.
    EXPECT_EQ(PixelAt(page, x - 1, y - 1), PixelAt(wide, 0, 0));
    EXPECT_EQ(PixelAt(page, x + 12, y + 2), PixelAt(wide, 11, 2));
    EXPECT_EQ(PixelAt(page, x + 4, y + 6), PixelAt(wide, 4, 5));
    SDL_FreeSurface(wide);
    SDL_FreeSurface(page);
}

// The new atlas has one page, so numbered pages from 1 up are stale. "atlas_12.png" must go
// although 2 to 11 don't exist, so a search that stopped at the first gap would miss it. A number
// with a leading zero doesn't count as a page name.
TEST(AtlasPacker, RemovesPagesLeftFromALargerAtlasOnly) {
    ScopedTempDir dir;
    for (const char* name : {"atlas_0.png", "atlas_1.png", "atlas_12.png", "atlas_01.png", "atlas_x.png", "icon.png"})
        dir.Write(name, "old");
    PackTwoSprites(dir.path());
    for (const char* gone : {"atlas_1.png", "atlas_12.png"})
        EXPECT_FALSE(std::filesystem::exists(dir / gone)) << gone;
    for (const char* kept : {"atlas_01.png", "atlas_x.png", "icon.png"})
        EXPECT_EQ(ReadFile(dir / kept), "old") << kept;
    EXPECT_NE(ReadFile(dir / "atlas_0.png"), "old");
}

// Two separate folders are used, so a folder path that got into the output would show as a
// difference too.
TEST(AtlasPacker, SameSpritesGiveTheSameBytes) {
    ScopedTempDir first, second;
    PackTwoSprites(first.path());
    PackTwoSprites(second.path());
    for (const char* name : {"atlas.json", "atlas_0.png"}) EXPECT_EQ(ReadFile(first / name), ReadFile(second / name)) << name;
}

// The refusal must give a reason and leave no atlas.json behind.
TEST(AtlasPacker, WritingBeforePackingIsRefused) {
    ScopedTempDir dir;
    AtlasPacker packer(2048);
    packer.Add(SvgInfo{"lonely", 1, 1}, Gradient(2, 2, 0));
    std::string error;
    EXPECT_FALSE(packer.Write(dir.path(), 2.0f, error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(std::filesystem::exists(dir / "atlas.json"));
}

}  // namespace
