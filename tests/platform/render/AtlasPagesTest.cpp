/*
 * Packs a small atlas into a temporary folder and checks which of its pages hold a texture as
 * scenes come and go. PagesFor turns a scene's needs into a choice of pages, DecodeAhead starts
 * decoding them, and KeepFor makes their textures and lets other pages go. SpriteTexture can still
 * make a page at draw time, and FrameDrawn drops pixels that were held for pictures nobody drew.
 * Results are read from the atlas, the backend's live textures, the decoder's running count and
 * the log. The last test drives the decoder alone, with its cache.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "atlaspack/AtlasPacker.h"
#include "platform/core/Log.h"
#include "platform/render/Atlas.h"
#include "platform/render/NullRenderBackend.h"
#include "platform/render/PageDecoder.h"
#include "support/ScopedTempDir.h"

namespace {

// Counts from the last Log::Clear, which SetUp calls, so a test sees its own warnings alone.
int Warnings() {
    int count = 0;
    for (const Log::Line& line : Log::Lines()) count += line.level == Log::Level::Warning ? 1 : 0;
    return count;
}

// RGBA32 stores the bytes as red, green, blue, alpha on any machine, which lets the decoder test
// below read red as the first byte of a pixel.
SDL_Surface* Solid(int side, Uint8 red) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, red, 40, 80, 255));
    return s;
}

// An atlas of three groups and a page of no group: "hud" and "bubble" (game), "button" (ui),
// "logo" (home), "common" (none), and the pictures "bg_a", "bg_b" (game) and "splash" (home),
// each on a page of its own.
class AtlasPagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
        // Area that decides whether a picture gets a page to itself: 120 x 120 is 14400, above
        // this 10000, while 8 x 8 is 64. The 24 x 24 surfaces of the pictures have just 576 pixels
        // and would stay below it.
        constexpr float kSoloArea = 100 * 100;
        AtlasPacker packer(2048, kSoloArea);
        const std::vector<std::pair<const char*, const char*>> small = {
            {"hud", "game"}, {"bubble", "game"}, {"button", "ui"}, {"logo", "home"}, {"common", ""}};
        // Raised by 20 before each use, so the eight pictures get reds from 30 to 170, all
        // different and within a byte.
        Uint8 red = 10;
        for (const auto& [name, group] : small) packer.Add(SvgInfo{name, 8, 8}, Solid(16, red += 20), group);
        for (const auto& [name, group] : {std::pair{"bg_a", "game"}, {"bg_b", "game"}, {"splash", "home"}})
            packer.Add(SvgInfo{name, 120, 120}, Solid(24, red += 20), group);
        std::string error;
        // Write runs only when Pack succeeded; a failure of either is fatal in SetUp, so gtest
        // skips the test body.
        ASSERT_TRUE(packer.Pack(error) && packer.Write(dir.path(), 2.0f, error)) << error;
    }

    // The name must be one that SetUp packed: Find answers null for an unknown name and the result
    // is dereferenced here.
    int PageOf(const char* sprite) const { return atlas.Find(sprite)->page; }
    // The pages of those sprites.
    std::set<int> Pages(const std::set<std::string>& sprites) const {
        // A set counts a shared page once: "hud" and "bubble" give one page, so their number can
        // be compared with the live textures.
        std::set<int> pages;
        for (const std::string& name : sprites) pages.insert(atlas.Find(name)->page);
        return pages;
    }
    // The sprites whose page has a texture now.
    std::set<std::string> Made() const {
        // Asks pageMade rather than SpriteTexture, because the latter would make the page it is
        // asked about.
        std::set<std::string> made;
        for (const char* name : {"hud", "bubble", "button", "logo", "common", "bg_a", "bg_b", "splash"})
            if (atlas.pageMade(PageOf(name))) made.insert(name);
        return made;
    }
    // The three steps of a scene change in their order: choose, start decoding, then keep. KeepFor
    // comes last because it uses the pixels DecodeAhead has started on.
    PageChoice Switch(const PageNeeds& needs, const std::string& scene) {
        const PageChoice choice = atlas.PagesFor(&needs);
        atlas.DecodeAhead(choice);
        atlas.KeepFor(choice, scene);
        return choice;
    }

    ScopedTempDir dir;
    // The backend stands before the atlas built on it, so it is constructed first and destroyed
    // after it.
    NullRenderBackend backend;
    Atlas atlas{backend};
    // The three lists are groups, pictures the scene surely shows, and pictures it may show. The
    // second kind gets its texture at the switch; the third is decoded and waits for a first draw.
    const PageNeeds game{{"game", "ui"}, {}, {"bg_a", "bg_b"}};
    const PageNeeds home{{"home", "ui"}, {"splash"}, {}};
    const PageNeeds splash{{}, {"splash"}, {}};
};

TEST_F(AtlasPagesTest, EachSceneKeepsExactlyThePagesItNeeds) {
    ASSERT_TRUE(atlas.LoadOnDemand(dir.path()));
    EXPECT_EQ(backend.liveTextures(), 0) << "nothing is decoded before a scene asks";
    struct Step {
        const PageNeeds* needs;
        std::set<std::string> made;
    };
    // "common" belongs to no group and is expected at each step. Step 2 lists four sprites on
    // three pages, since "hud" and "bubble" share one.
    const std::vector<Step> road = {
        {&splash, {"common", "splash"}},
        {&home, {"common", "splash", "logo", "button"}},
        {&game, {"common", "hud", "bubble", "button"}},
        {&splash, {"common", "splash"}},
        {nullptr, {"common", "hud", "bubble", "button", "logo"}},  // a scene off the road keeps every shared page
    };
    for (size_t i = 0; i < road.size(); ++i) {
        // The scene without needs skips DecodeAhead, so KeepFor has to make its pages without a
        // head start.
        if (road[i].needs) Switch(*road[i].needs, "Scene" + std::to_string(i));
        else atlas.KeepFor(atlas.PagesFor(nullptr), "Gallery");
        EXPECT_EQ(Made(), road[i].made) << "step " << i;
        // Made asks the atlas, this asks the backend: a texture the atlas had forgotten but not
        // destroyed would show up here alone.
        EXPECT_EQ(backend.liveTextures(), static_cast<int>(Pages(road[i].made).size())) << "step " << i << ": pages let go";
    }
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(AtlasPagesTest, ASpriteOfAPageTheSceneDoesNotKeepStillDrawsWithOneWarning) {
    ASSERT_TRUE(atlas.LoadOnDemand(dir.path()));
    Switch(home, "HomeScene");
    const Sprite* hud = atlas.Find("hud");
    // The home scene keeps no page of the "game" group, so this first draw has to make it on the
    // spot.
    const TextureId texture = atlas.SpriteTexture(*hud);
    EXPECT_NE(texture, 0) << "drawn, never a placeholder";
    EXPECT_EQ(atlas.SpriteTexture(*hud), texture);
    EXPECT_EQ(atlas.SpriteTexture(*atlas.Find("bubble")), texture) << "the same page";
    // Three draws, one warning: the first makes the page and is logged under "hud", the other two
    // find it made.
    EXPECT_EQ(Warnings(), 1);
    EXPECT_TRUE(Log::Contains("sprite 'hud' drawn in scene 'HomeScene'"));
    Switch(home, "HomeScene");
    EXPECT_FALSE(atlas.pageMade(hud->page)) << "the next switch lets it go again";
}

TEST_F(AtlasPagesTest, PagesDecodedAheadAreUsedAndNotDecodedTwice) {
    ASSERT_TRUE(atlas.LoadOnDemand(dir.path()));
    Switch(splash, "LaunchScene");
    const PageChoice next = atlas.PagesFor(&home);
    // The decoder's count is static and runs on across tests, so only the difference from here
    // means anything.
    const int before = PageDecoder::decodes();
    atlas.DecodeAhead(next);  // a preload while the splash stands
    atlas.DecodeAhead(next);  // and the load itself
    // Waits for the started decodes to finish, so that the count below is final.
    for (const PageFuture& page : atlas.Decoding(next)) page.wait();
    const int ahead = PageDecoder::decodes() - before;
    EXPECT_EQ(ahead, 2) << "logo's and button's pages; splash's and common's have their textures";
    EXPECT_EQ(atlas.pagesDecodedAhead(), 2);
    atlas.KeepFor(next, "HomeScene");
    EXPECT_EQ(PageDecoder::decodes() - before, ahead) << "the switch used the pixels decoded ahead";
    EXPECT_EQ(atlas.pagesDecodedAhead(), 0) << "pixels freed once uploaded";
    EXPECT_EQ(Made(), (std::set<std::string>{"common", "splash", "logo", "button"}));
}

TEST_F(AtlasPagesTest, APictureTheSceneMayShowIsLetGoAfterItsFirstFrameUnlessDrawn) {
    ASSERT_TRUE(atlas.LoadOnDemand(dir.path()));
    Switch(game, "GameScene");
    // The pages of the groups have been uploaded by now, so what is still held as pixels are the
    // two pictures in the third list.
    EXPECT_EQ(atlas.pagesDecodedAhead(), 2) << "both backgrounds wait, decoded";
    EXPECT_FALSE(atlas.pageMade(PageOf("bg_a")));
    const int before = PageDecoder::decodes();
    EXPECT_NE(atlas.SpriteTexture(*atlas.Find("bg_b")), 0);
    // Marks the end of the scene's first frame; "bg_b" was drawn before it and stays, "bg_a" was
    // not and loses its pixels.
    atlas.FrameDrawn();
    EXPECT_EQ(PageDecoder::decodes(), before) << "the drawn one came from its decode ahead";
    EXPECT_EQ(atlas.pagesDecodedAhead(), 0) << "the other's pixels are let go";
    EXPECT_EQ(Made(), (std::set<std::string>{"common", "hud", "bubble", "button", "bg_b"}));
    EXPECT_NE(atlas.SpriteTexture(*atlas.Find("bg_a")), 0) << "shown later, it is decoded again";
    EXPECT_EQ(Warnings(), 0) << "the scene said it may show it";
}

TEST_F(AtlasPagesTest, PagesAskedForDuringAScenePassThroughTheLoadingScreenAfterIt) {
    ASSERT_TRUE(atlas.LoadOnDemand(dir.path()));
    Switch(game, "GameScene");
    atlas.DecodeAhead(atlas.PagesFor(&home));  // the loading screen's target, preloaded
    // Taken after the preload, so any decode caused by either of the next two switches would show.
    const int before = PageDecoder::decodes();
    Switch(splash, "TransitionScene");
    EXPECT_TRUE(atlas.pageMade(PageOf("button"))) << "the target keeps it: not made again";
    EXPECT_FALSE(atlas.pageMade(PageOf("hud")));
    Switch(home, "HomeScene");
    EXPECT_EQ(PageDecoder::decodes(), before) << "logo's page was decoded ahead, button's kept";
    EXPECT_EQ(Made(), (std::set<std::string>{"common", "splash", "logo", "button"}));
    // The switch to home used up the earlier request, so nothing holds the pages of "logo" and
    // "button" any longer.
    Switch(splash, "LaunchScene");
    EXPECT_EQ(Made(), (std::set<std::string>{"common", "splash"})) << "asked for by nothing since: let go";
}

TEST_F(AtlasPagesTest, TheAtlasListsThePagesOfEachGroupAndNoneSharesAGroup) {
    // Metadata is enough here, as the page lists need no pixels.
    ASSERT_TRUE(atlas.LoadMetadataOnly(dir.path()));
    std::set<int> seen;
    for (const char* group : {"game", "ui", "home"}) {
        for (int page : atlas.GroupPages(group)) EXPECT_TRUE(seen.insert(page).second) << "page " << page << " twice";
    }
    // One page for "hud" and "bubble", two backgrounds, one for "button", one for "logo" and one
    // for "splash" make 6; the page of "common" is the seventh and in no group.
    EXPECT_EQ(seen.size(), 6u) << "two game pages' sprites, ui, home, and three pictures";
    EXPECT_EQ(seen.count(PageOf("common")), 0u);
    EXPECT_NE(PageOf("hud"), PageOf("logo"));
    EXPECT_EQ(PageOf("hud"), PageOf("bubble"));
    EXPECT_EQ(atlas.GroupPages("none").size(), 0u);
}

TEST(PageDecoderTest, AStaleCacheEntryIsDecodedAgainAndRewritten) {
    ScopedTempDir pages, cache;
    // A failed ASSERT leaves this lambda, not the test; the checks on red() after it still run.
    const auto write = [&](Uint8 red) {
        AtlasPacker packer(2048);
        packer.Add(SvgInfo{"only", 4, 4}, Solid(8, red));
        std::string error;
        ASSERT_TRUE(packer.Pack(error) && packer.Write(pages.path(), 2.0f, error)) << error;
    };
    const auto red = [&] {
        const DecodedPage page = PageDecoder::Start(pages / "atlas_0.png", cache.path()).get();
        const SDL_Surface* s = page.surface.get();
        // Reads the red byte of the centre pixel: for an 8 x 8 surface with a pitch of 32 that is
        // 4 * 32 + 4 * 4 = byte 144. A failed decode gives -1, which no byte can equal. The local
        // page keeps the surface alive while it is read.
        return s ? static_cast<const Uint8*>(s->pixels)[s->h / 2 * s->pitch + s->w / 2 * 4] : -1;
    };
    write(50);
    EXPECT_EQ(red(), 50);
    EXPECT_EQ(red(), 50) << "read from its entry";
    write(200);  // the build made the page anew
    EXPECT_EQ(red(), 200) << "the old entry is not trusted";
    // The page is deleted and built again with the same red, so whatever the cache holds by now
    // must not bring back 50.
    std::filesystem::remove(pages / "atlas_0.png");
    write(200);
    EXPECT_EQ(red(), 200) << "the rewritten entry holds the new pixels";
}

}  // namespace
