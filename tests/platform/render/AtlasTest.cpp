/*
 * Checks how an atlas folder is read: the full load with textures, the metadata load without them,
 * and the choice of folder by screen width. Most tests write a small atlas.json and page files
 * into a temporary folder, load it, then look at the atlas and the log. They separate two kinds of
 * failure: a bad sprite is left out with one log line while the rest loads, but a bad page or
 * broken JSON fails the whole load. The last tests cover pages decoded together and pages made on
 * first use.
 */
#include "platform/render/Atlas.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "RenderTestSupport.h"
#include "platform/core/Log.h"
#include "platform/render/NullRenderBackend.h"
#include "support/ScopedTempDir.h"

namespace {

// The log is shared by the whole program and cleared before each test, so the error counts below
// start from zero. The backend is new for each test, and several atlases in one test may share it.
class AtlasTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
    }
    NullRenderBackend backend;
};

TEST_F(AtlasTest, MetadataOnlyKnowsEverySpriteAndPageSizeButMakesNoTexture) {
    Atlas full(backend);
    ASSERT_TRUE(full.Load(rendertest::TestAtlasFolder()));
    // Both atlases use one backend, so the count is taken between the two loads; the metadata load
    // must leave it as it is.
    const int texturesOfFull = backend.liveTextures();
    Atlas bare(backend);
    ASSERT_TRUE(bare.LoadMetadataOnly(rendertest::TestAtlasFolder()));
    // The atlas loaded last becomes the current one, even without pixels.
    EXPECT_EQ(Atlas::Current(), &bare);
    EXPECT_FALSE(bare.hasPixels());
    EXPECT_TRUE(full.hasPixels());
    EXPECT_EQ(backend.liveTextures(), texturesOfFull);
    EXPECT_EQ(bare.spriteCount(), full.spriteCount());
    ASSERT_EQ(bare.pageCount(), full.pageCount());
    // Texture 0 stands for no texture.
    EXPECT_EQ(bare.pageTexture(0), 0u);
    EXPECT_EQ(bare.pageSize(0).x, full.pageSize(0).x);
    EXPECT_EQ(bare.pageSize(0).y, full.pageSize(0).y);
    for (const char* name : {"white", "quadrants", "panel", "bottom_pivot"}) {
        const Sprite* a = full.Find(name);
        const Sprite* b = bare.Find(name);
        // Fatal, because both pointers are dereferenced right below.
        ASSERT_TRUE(a && b) << name;
        EXPECT_EQ(b->x, a->x) << name;
        EXPECT_EQ(b->w, a->w) << name;
        EXPECT_EQ(b->size.x, a->size.x) << name;
        EXPECT_EQ(b->pivot.y, a->pivot.y) << name;
        EXPECT_EQ(b->border[0], a->border[0]) << name;
    }
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(AtlasTest, MetadataOnlyStillLogsAMissingNameOnce) {
    Atlas bare(backend);
    ASSERT_TRUE(bare.LoadMetadataOnly(rendertest::TestAtlasFolder()));
    // Asked for twice on purpose: both calls answer null, but the count below stays at 1, so a
    // sprite missing in each frame does not flood the log.
    EXPECT_EQ(bare.Find("no_such_sprite"), nullptr);
    EXPECT_EQ(bare.Find("no_such_sprite"), nullptr);
    EXPECT_TRUE(Log::Contains("missing sprite: no_such_sprite"));
    EXPECT_EQ(Log::ErrorCount(), 1);
}

TEST_F(AtlasTest, MetadataOnlyRefusesAPageThatIsNotAPng) {
    ScopedTempDir dir;
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before the load reads it.
    std::ofstream(dir.path() + "/atlas.json") << R"({"pages": ["atlas_0.png"], "sprites": {}})";
    // The text has 31 bytes, more than the 24 of the header written below, so it is the content
    // and not the length that makes it unreadable.
    std::ofstream(dir.path() + "/atlas_0.png") << "not a picture at all, just text";
    Atlas bare(backend);
    EXPECT_FALSE(bare.LoadMetadataOnly(dir.path()));
    EXPECT_TRUE(Log::Contains("cannot be read"));
}

// A page the metadata load can measure: the PNG signature and an IHDR of 64 x 32 texels.
void WritePngHeader(const std::string& path) {
    // Eight bytes of signature, the chunk length 13, the name IHDR, then width and height as
    // big-endian 32-bit numbers. No pixel data follows, so such a page serves the metadata load
    // but could not be decoded.
    const unsigned char head[24] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13,
                                    'I',  'H', 'D', 'R', 0,    0,    0,    64,   0, 0, 0, 32};
    // Binary mode matters: a text stream on Windows would turn each '\n' of the signature into two
    // bytes and shift the size.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(head), sizeof head);
}

struct BadSprite {
    const char* entry;  // the JSON of sprite "bad"
    const char* key;    // the key its log line names
};

TEST_F(AtlasTest, ASpriteWithAValueOutOfRangeIsLeftOutWithOneLineAndTheRestLoads) {
    // The page is 64 x 32. An x of 62 with a width of 4 ends at 66 and is blamed on "w"; a y of 30
    // with a height of 4 ends at 34 and is blamed on "h". 1e39 and 1e300 fit a double but not a
    // float, whose limit is about 3.4e38. The last x is a string, not a number.
    const BadSprite cases[] = {
        {R"({"x": 1e30, "y": 0, "w": 4, "h": 4, "size": [2, 2]})", "x"},
        {R"({"x": 0, "y": 0, "w": -4, "h": 4, "size": [2, 2]})", "w"},
        {R"({"x": 62, "y": 0, "w": 4, "h": 4, "size": [2, 2]})", "w"},
        {R"({"x": 0, "y": 30, "w": 4, "h": 4, "size": [2, 2]})", "h"},
        {R"({"x": 0, "y": 0, "w": 4, "h": 4, "size": [2, 2], "page": 1})", "page"},
        {R"({"x": 0, "y": 0, "w": 4, "h": 4, "size": [2, -2]})", "size"},
        {R"({"x": 0, "y": 0, "w": 4, "h": 4, "size": [1e39, 2]})", "size"},
        {R"({"x": 0, "y": 0, "w": 4, "h": 4, "size": [2, 2], "pivot": [0.5, 1e300]})", "pivot"},
        {R"({"x": 0, "y": 0, "w": 4, "h": 4, "size": [2, 2], "border": [1, 1, 1, -1]})", "border"},
        {R"({"x": "7", "y": 0, "w": 4, "h": 4, "size": [2, 2]})", "x"},
    };
    for (const BadSprite& c : cases) {
        ScopedTempDir dir;
        WritePngHeader(dir.path() + "/atlas_0.png");
        // "good" touches the far corner exactly, 60 + 4 = 64 and 28 + 4 = 32, so the limit itself
        // is allowed. It names no page, which a sprite may do when the atlas has pages.
        std::ofstream(dir.path() + "/atlas.json")
            << R"({"pages": ["atlas_0.png"], "sprites": {"good": {"x": 60, "y": 28, "w": 4, "h": 4,)"
            << R"( "size": [2, 2]}, "bad": )" << c.entry << "}}";
        // Cleared for each case, since the count below must be 1 every time round.
        Log::Clear();
        Atlas atlas(backend);
        ASSERT_TRUE(atlas.LoadMetadataOnly(dir.path())) << c.entry;
        EXPECT_TRUE(atlas.Has("good")) << c.entry;
        EXPECT_FALSE(atlas.Has("bad")) << c.entry;
        ASSERT_EQ(Log::ErrorCount(), 1) << c.entry;
        const std::string& line = Log::Lines().back().text;
        EXPECT_NE(line.find("atlas.json"), std::string::npos) << line;
        EXPECT_NE(line.find("sprite 'bad'"), std::string::npos) << line;
        // The quotes belong to the search: a bare "w" or "x" could be found in some other word of
        // the line.
        EXPECT_NE(line.find(std::string("'") + c.key + "'"), std::string::npos) << c.entry << " / " << line;
    }
}

TEST_F(AtlasTest, ASpriteOfAnAtlasWithoutPagesIsLeftOut) {
    ScopedTempDir dir;
    // With an empty page list there is nothing a sprite without "page" could fall back on; the
    // sprite goes, yet the load succeeds.
    std::ofstream(dir.path() + "/atlas.json") << R"({"pages": [], "sprites": {"bad": {"size": [2, 2]}}})";
    Atlas atlas(backend);
    ASSERT_TRUE(atlas.LoadMetadataOnly(dir.path()));
    EXPECT_FALSE(atlas.Has("bad"));
    EXPECT_TRUE(Log::Contains("sprite 'bad' left out: 'page' is missing"));
}

TEST_F(AtlasTest, APageOutsideTheAtlasFolderIsRefused) {
    ScopedTempDir dir;
    WritePngHeader(dir.path() + "/atlas_0.png");
    // The name climbs out of the folder. Unlike a bad sprite, a refused page fails the whole load.
    std::ofstream(dir.path() + "/atlas.json") << R"({"pages": ["../atlas_0.png"], "sprites": {}})";
    Atlas atlas(backend);
    EXPECT_FALSE(atlas.LoadMetadataOnly(dir.path()));
    EXPECT_TRUE(Log::Contains("'../atlas_0.png'")) << Log::Lines().back().text;
}

TEST_F(AtlasTest, ALogLineQuotesOnlyTheStartOfAHugeValue) {
    ScopedTempDir dir;
    WritePngHeader(dir.path() + "/atlas_0.png");
    const std::string name(5000, 'n');
    // The entry also lacks "w" and "h", but the first bad value ends its reading: one error, not
    // three.
    std::ofstream(dir.path() + "/atlas.json")
        << R"({"pages": ["atlas_0.png"], "sprites": {")" << name << R"(": {"x": -1, "size": [1, 1]}}})";
    Atlas atlas(backend);
    ASSERT_TRUE(atlas.LoadMetadataOnly(dir.path()));
    ASSERT_EQ(Log::ErrorCount(), 1);
    EXPECT_LT(Log::Lines().back().text.size(), 300u) << Log::Lines().back().text.substr(0, 300);
    // A long name is cut to its first 40 characters and three dots, which keeps the line under
    // 300.
    EXPECT_TRUE(Log::Contains(name.substr(0, 40) + "..."));
}

TEST_F(AtlasTest, ANumberTooLargeForADoubleRefusesTheFileWithoutAborting) {
    ScopedTempDir dir;
    WritePngHeader(dir.path() + "/atlas_0.png");
    // 1e400 is beyond the largest double, about 1.8e308, so the JSON itself fails to parse. That
    // is why the file is refused, whereas 1e300 above costs just its own sprite.
    std::ofstream(dir.path() + "/atlas.json")
        << R"({"pages": ["atlas_0.png"], "sprites": {"a": {"x": 1e400, "size": [1, 1]}}})";
    Atlas atlas(backend);
    EXPECT_FALSE(atlas.LoadMetadataOnly(dir.path()));
    EXPECT_TRUE(Log::Contains("atlas.json is broken"));
}

TEST_F(AtlasTest, SmallScreensTakeTheSmallAtlasWhenItWasBuilt) {
    ScopedTempDir dir;
    // Asked before the "small" folder exists, so even a narrow screen gets the folder it passed
    // in.
    EXPECT_EQ(Atlas::FolderForScreen(540, dir.path()), dir.path()) << "none built: the folder's own";
    std::filesystem::create_directories(dir.path() + "/small");
    std::ofstream(dir.path() + "/small/atlas.json") << R"({"pages": [], "sprites": {}})";
    // The limit belongs to the small side: kSmallScreenWidth still takes "small", one more does
    // not.
    const struct {
        int width;
        bool small;
    } cases[] = {{1, true}, {540, true}, {Atlas::kSmallScreenWidth, true}, {Atlas::kSmallScreenWidth + 1, false}, {1080, false}};
    for (const auto& c : cases)
        EXPECT_EQ(Atlas::FolderForScreen(c.width, dir.path()), c.small ? dir.path() + "/small" : dir.path()) << c.width;
}

// Pages are decoded side by side; every one still lands as its own page, in the listed order,
// and one that cannot be read fails the load with its name.
TEST_F(AtlasTest, PagesDecodedTogetherKeepTheirOrderAndABadOneIsNamed) {
    ScopedTempDir dir;
    // The same picture serves as all four pages; what tells them apart is their name and texture.
    const std::string one = rendertest::TestAtlasFolder() + "/atlas_0.png";
    for (int i = 0; i < 4; ++i) std::filesystem::copy_file(one, dir.path() + "/p" + std::to_string(i) + ".png");
    std::ofstream(dir.path() + "/atlas.json")
        << R"({"pages": ["p0.png", "p1.png", "p2.png", "p3.png"], "sprites": {"last": {"page": 3, "x": 0, "y": 0, "w": 16, "h": 16, "size": [8, 8]}}})";
    Atlas atlas(backend);
    ASSERT_TRUE(atlas.Load(dir.path()));
    ASSERT_EQ(atlas.pageCount(), 4);
    // The backend numbers its textures in the order they are made, so page i has the first number
    // plus i only if uploads follow the list, whichever decode ends first.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(atlas.pageTexture(i), atlas.pageTexture(0) + i) << "made in page order";
    ASSERT_NE(atlas.Find("last"), nullptr);
    // Spoils a page in the middle, so good pages lie on both sides of it and the log must not
    // blame the last one.
    std::ofstream(dir.path() + "/p2.png", std::ios::trunc) << "not a picture";
    Atlas broken(backend);
    EXPECT_FALSE(broken.Load(dir.path()));
    EXPECT_TRUE(Log::Contains("atlas page " + dir.path() + "/p2.png cannot be read")) << "the bad page is named";
    EXPECT_FALSE(Log::Contains("p3.png cannot be read"));
}

// A full-screen picture has a page of its own, made into a texture only when first drawn.
TEST_F(AtlasTest, ASoloPageIsMadeWhenFirstDrawnAndOnlyThen) {
    ScopedTempDir dir;
    const std::string one = rendertest::TestAtlasFolder() + "/atlas_0.png";
    for (int i = 0; i < 3; ++i) std::filesystem::copy_file(one, dir.path() + "/p" + std::to_string(i) + ".png");
    // Pages run from 0 to 2, so 7 and -1 name none and "x" is no number; these entries are ignored
    // without an error. Pages 1 and 2 wait, which leaves page 0 to be loaded at once.
    std::ofstream(dir.path() + "/atlas.json")
        << R"({"pages": ["p0.png", "p1.png", "p2.png"], "solo": [1, 2, 7, -1, "x"], "sprites": {)"
        << R"("bg": {"page": 1, "x": 0, "y": 0, "w": 16, "h": 16, "size": [8, 8]}}})";
    Atlas atlas(backend);
    ASSERT_TRUE(atlas.Load(dir.path()));
    EXPECT_EQ(atlas.pagesLoaded(), 1) << "numbers that name no page are no solo page";
    EXPECT_EQ(backend.liveTextures(), 1);
    EXPECT_EQ(atlas.pageSize(1).x, 64) << "its size is known before its pixels";
    const Sprite* bg = atlas.Find("bg");
    ASSERT_NE(bg, nullptr);
    // Asking for the texture is what makes it, so the counts below go from 1 to 2.
    EXPECT_NE(atlas.pageTexture(bg->page), 0);
    EXPECT_EQ(atlas.pagesLoaded(), 2);
    EXPECT_EQ(atlas.pageTexture(bg->page), atlas.pageTexture(1)) << "made once";
    // Page 2 was not asked for and still has no texture.
    EXPECT_EQ(backend.liveTextures(), 2);
    EXPECT_EQ(Log::ErrorCount(), 0);
}

}  // namespace
