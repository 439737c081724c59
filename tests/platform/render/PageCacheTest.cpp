/*
 * Keeps a decoded page in a cache folder and checks when it is given back. The fixture stores one
 * small page before each test; Found then looks it up and compares its pixels, while EditEntry
 * damages the file on disk between the two. A lookup has to fail for other PNG bytes, for a
 * damaged file and for a header that claims too many pixels. The last test covers a cache without
 * a folder and the choice of the user's folder.
 */
#include "platform/render/PageCache.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "support/ScopedEnv.h"
#include "support/ScopedTempDir.h"

namespace {

// A 4 x 3 RGBA page whose texels count up, kept for a PNG of made-up bytes (the cache never
// decodes; it only compares the PNG's bytes with those it was kept for).
class PageCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        page = SDL_CreateRGBSurfaceWithFormat(0, 4, 3, 32, SDL_PIXELFORMAT_RGBA32);
        // The 48 bytes are written as one run, which fits because a row of 4 texels takes 16 bytes
        // and has no padding.
        for (int i = 0; i < 4 * 3 * 4; ++i) static_cast<Uint8*>(page->pixels)[i] = static_cast<Uint8>(i);
        ASSERT_TRUE(cache.Store(png, bytes, page));
    }
    void TearDown() override { SDL_FreeSurface(page); }

    // Takes the first file it meets, so it relies on the folder holding a single entry.
    std::string Entry() const {
        for (const auto& e : std::filesystem::directory_iterator(dir.path())) return e.path().string();
        return {};
    }
    // Rewrites the entry after changing its bytes.
    void EditEntry(const std::function<void(std::string&)>& edit) const {
        std::ifstream in(Entry(), std::ios::binary);
        std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Closed before the same file is opened again for writing. The writing stream is a
        // temporary, so its data is on file when the statement ends.
        in.close();
        edit(data);
        std::ofstream(Entry(), std::ios::binary | std::ios::trunc) << data;
    }
    bool Found(const std::string& pngBytes) const {
        SDL_Surface* s = cache.Find(png, pngBytes);
        const bool same = s && s->w == 4 && s->h == 3 && std::memcmp(s->pixels, page->pixels, 4 * 3 * 4) == 0;
        // The surface from Find belongs to the caller. Freeing null does nothing, so a miss needs
        // no branch.
        SDL_FreeSurface(s);
        return same;
    }

    // Declared before the cache, which is built from its path.
    ScopedTempDir dir;
    PageCache cache{dir.path()};
    SDL_Surface* page = nullptr;
    const std::string png = "assets/atlas_0.png";
    const std::string bytes = std::string("\x89PNG made-up bytes of the page", 30);
};

TEST_F(PageCacheTest, AKeptPageIsFoundForTheSamePngOnly) {
    EXPECT_TRUE(Found(bytes));
    EXPECT_FALSE(Found(bytes + "x")) << "the PNG grew: stale";
    std::string changed = bytes;
    // One flipped bit keeps the length, so a check of the size alone would not notice.
    changed[10] ^= 1;
    EXPECT_FALSE(Found(changed)) << "same size, other bytes: stale";
    EXPECT_EQ(cache.Find("assets/atlas_1.png", bytes), nullptr) << "another page has its own entry";
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1) << "no temporary file is left";
}

TEST_F(PageCacheTest, ADamagedEntryIsNeverUsed) {
    const struct {
        const char* name;
        std::function<void(std::string&)> damage;
    } cases[] = {
        {"a texel changed", [](std::string& d) { d[d.size() - 5] ^= 0x40; }},
        {"cut short", [](std::string& d) { d.resize(d.size() - 1); }},
        {"a byte more", [](std::string& d) { d += '\0'; }},
        {"another magic", [](std::string& d) { d[0] = 'X'; }},
        {"a larger width", [](std::string& d) { d[8] = 5; }},
        {"a huge height", [](std::string& d) { d[12] = d[13] = d[14] = d[15] = '\xff'; }},
        {"empty", [](std::string& d) { d.clear(); }},
    };
    for (const auto& c : cases) {
        // The round before left a damaged entry, so the page is stored anew. Finding it first
        // shows that a later miss comes from the edit alone.
        ASSERT_TRUE(cache.Store(png, bytes, page));
        ASSERT_TRUE(Found(bytes)) << c.name;
        EditEntry(c.damage);
        EXPECT_FALSE(Found(bytes)) << c.name;
    }
}

// The largest block asked of SDL's allocator while a test watches it.
size_t g_largestAlloc = 0;
// Must be set before WatchedMalloc is installed, as each watched allocation is passed on to it.
SDL_malloc_func g_realMalloc = nullptr;
void* WatchedMalloc(size_t size) {
    g_largestAlloc = std::max(g_largestAlloc, size);
    return g_realMalloc(size);
}

TEST_F(PageCacheTest, AnEntryClaimingMorePixelsThanItHoldsAllocatesNothingForThem) {
    // 16384 x 16384 is a size the header may claim: read blindly, a gigabyte for a file of 88 bytes.
    EditEntry([](std::string& d) {
        // The width sits at byte 8 and the height at byte 12 of the entry, 4 bytes each.
        const uint32_t side = 16384;
        std::memcpy(&d[8], &side, 4);
        std::memcpy(&d[12], &side, 4);
    });
    SDL_calloc_func realCalloc;
    SDL_realloc_func realRealloc;
    SDL_free_func realFree;
    SDL_GetMemoryFunctions(&g_realMalloc, &realCalloc, &realRealloc, &realFree);
    SDL_SetMemoryFunctions(WatchedMalloc, realCalloc, realRealloc, realFree);
    g_largestAlloc = 0;
    SDL_Surface* s = cache.Find(png, bytes);
    // Put back before the checks, so the tests that follow run with the real allocator even when
    // one of these fails.
    SDL_SetMemoryFunctions(g_realMalloc, realCalloc, realRealloc, realFree);
    EXPECT_EQ(s, nullptr);
    SDL_FreeSurface(s);
    // The limit is 1 MiB, far above what a small entry needs and far below the gigabyte claimed.
    EXPECT_LT(g_largestAlloc, 1u << 20);
}

TEST(PageCacheFolderTest, NoFolderKeepsNothingAndTheUserFolderFollowsXdg) {
    PageCache none{""};
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
    EXPECT_FALSE(none.Store("a.png", "png", s));
    EXPECT_EQ(none.Find("a.png", "png"), nullptr);
    SDL_FreeSurface(s);
    {
        ScopedEnv xdg("XDG_CACHE_HOME", "/tmp/somewhere");
        EXPECT_EQ(PageCache::UserFolder(), "/tmp/somewhere/kitrescue");
    }
    // With the variable unset, the folder has to come from HOME instead.
    ScopedEnv xdg("XDG_CACHE_HOME", std::nullopt);
    ScopedEnv home("HOME", "/home/player");
    EXPECT_EQ(PageCache::UserFolder(), "/home/player/.cache/kitrescue");
}

}  // namespace
