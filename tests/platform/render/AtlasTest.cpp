#include "platform/render/Atlas.h"

#include <gtest/gtest.h>

#include <fstream>

#include "RenderTestSupport.h"
#include "platform/core/Log.h"
#include "platform/render/NullRenderBackend.h"
#include "support/ScopedTempDir.h"

namespace {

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
    const int texturesOfFull = backend.liveTextures();
    Atlas bare(backend);
    ASSERT_TRUE(bare.LoadMetadataOnly(rendertest::TestAtlasFolder()));
    EXPECT_EQ(Atlas::Current(), &bare);
    EXPECT_FALSE(bare.hasPixels());
    EXPECT_TRUE(full.hasPixels());
    EXPECT_EQ(backend.liveTextures(), texturesOfFull);
    EXPECT_EQ(bare.spriteCount(), full.spriteCount());
    ASSERT_EQ(bare.pageCount(), full.pageCount());
    EXPECT_EQ(bare.pageTexture(0), 0u);
    EXPECT_EQ(bare.pageSize(0).x, full.pageSize(0).x);
    EXPECT_EQ(bare.pageSize(0).y, full.pageSize(0).y);
    for (const char* name : {"white", "quadrants", "panel", "bottom_pivot"}) {
        const Sprite* a = full.Find(name);
        const Sprite* b = bare.Find(name);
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
    EXPECT_EQ(bare.Find("no_such_sprite"), nullptr);
    EXPECT_EQ(bare.Find("no_such_sprite"), nullptr);
    EXPECT_TRUE(Log::Contains("missing sprite: no_such_sprite"));
    EXPECT_EQ(Log::ErrorCount(), 1);
}

TEST_F(AtlasTest, MetadataOnlyRefusesAPageThatIsNotAPng) {
    ScopedTempDir dir;
    std::ofstream(dir.path() + "/atlas.json") << R"({"pages": ["atlas_0.png"], "sprites": {}})";
    std::ofstream(dir.path() + "/atlas_0.png") << "not a picture at all, just text";
    Atlas bare(backend);
    EXPECT_FALSE(bare.LoadMetadataOnly(dir.path()));
    EXPECT_TRUE(Log::Contains("cannot be read"));
}

}  // namespace
