#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/core/Log.h"
#include "platform/render/RenderTestSupport.h"
#include "scenes/gallery/GalleryScenes.h"
#include "support/RecordCheck.h"
#include "support/ScopedEnv.h"
#include "support/ScopedTempDir.h"

using namespace rendertest;

namespace {

class GalleryRenderTest : public RenderFixture {
protected:
    GalleryRenderTest() : RenderFixture(540, 960) {}
    // Some galleries read and lock the player's data folder: a scratch one, not the home's.
    ScopedTempDir data;
    ScopedEnv dataFolder{"BUBBLE_DATA_DIR", data.path()};

    // Distinct colours on a 12 x 12 grid of sample points: a blank or flat screen has one or two.
    int SampledColours() const {
        std::set<int> seen;
        for (int i = 0; i < 12; ++i)
            for (int j = 0; j < 12; ++j) {
                const Rgb c = At(20 + i * 45, 20 + j * 80);
                seen.insert((c.r / 8) << 10 | (c.g / 8) << 5 | (c.b / 8));
            }
        return static_cast<int>(seen.size());
    }
};

TEST_F(GalleryRenderTest, EveryGalleryDrawsItsArtWithoutPlaceholdersOrErrors) {
    ASSERT_TRUE(render->LoadAtlas()) << "the build's atlas";
    ASSERT_TRUE(render->glyphs().available()) << "the game's font";
    GalleryScenes::Register(engine.scenes());
    const std::vector<std::string> names = GalleryScenes::Names();
    ASSERT_GE(names.size(), 3u);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(engine.scenes().HasScene(name));
        engine.scenes().LoadScene(name);
        engine.RunFrames(60);  // popups have finished opening
        RenderFrame();
        EXPECT_EQ(render->placeholdersDrawn(), 0);
        EXPECT_EQ(Log::ErrorCount(), 0) << "first error lines are in the log";
        EXPECT_GT(CountNot(kBlack, 0, 0, width, height), width * height * 9 / 10) << "the screen is covered";
        EXPECT_GE(SampledColours(), 20) << "art, not a flat fill";
        Log::Clear();
    }
}

// Graphics submit what they drew before while their inputs stay the same; each gallery is drawn
// every frame from opening to rest with each such frame also drawn afresh, and both must agree.
TEST_F(GalleryRenderTest, EveryGalleryDrawnFromRecordsMatchesItDrawnAfresh) {
    ASSERT_TRUE(render->LoadAtlas());
    GalleryScenes::Register(engine.scenes());
    RecordCheck check(*render);
    for (const std::string& name : GalleryScenes::Names()) {
        SCOPED_TRACE(name);
        engine.scenes().LoadScene(name);
        check.Play(engine, 150);
        EXPECT_EQ(check.mismatches(), 0) << "the differing graphic is in the log";
    }
    EXPECT_GT(check.replayed(), check.frames()) << "records were reused, so the check ran";
}

}  // namespace
