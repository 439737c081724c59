#include <string>
#include <vector>

#include "bot/BotDirector.h"
#include "economy/CoinManager.h"
#include "level/FixtureSource.h"
#include "powerups/Bottle.h"
#include "scenes/game/GameSceneFixture.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialWorld.h"
#include "tutorial/TutorialStatics.h"

namespace {

constexpr int kSlot = 7;  // the level the bot director plays

/// The bot on a shipped first-world level with that level's tutorial steps: it must answer
/// every step by its touches and play the level out, as a player does.
class BotTutorialTest : public GameSceneFixture, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        const int level = GetParam();
        source.Add(MapData::ResourceName(kSlot), FixtureSource::Asset(MapData::ResourceName(level)));
        source.Add("TutorialList", FixtureSource::Asset("TutorialList"));
        ASSERT_TRUE(GlobalData::PreloadedMapData[kSlot].LoadData(kSlot));
        GlobalData::SetCurrentLevel(kSlot);
        GlobalData::lstTutorial.clear();
        ASSERT_TRUE(GlobalData::LoadTutorial());
        // The level's steps, moved to the level the director plays.
        std::vector<TutorialItem> steps;
        for (TutorialItem step : GlobalData::lstTutorial) {
            if (step.world != 1 || step.level != level) continue;
            step.level = TutorialWorld::Of(kSlot).stage;
            steps.push_back(step);
        }
        ASSERT_FALSE(steps.empty());
        GlobalData::lstTutorial = steps;
        ForgetTutorialMarks(false);
    }
    void TearDown() override {
        ForgetTutorialMarks(true);
        GameSceneFixture::TearDown();
    }

    /// One play by the expert bot, to its end; false when it did not end in time.
    bool Play() {
        BotDirector* director = BotDirector::Install(BotSettings::For("expert"), kSlot, 3, true);
        director->printResult = false;
        Load(540, 960);
        if (!engine.RunUntil([director] { return director->done(); }, 60 * 120)) return false;
        result = director->result();
        return true;
    }

    FixtureSource source;
    BotResult result;
};

TEST_P(BotTutorialTest, TheBotAnswersEveryStepAndWinsTwiceInARow) {
    // The second play comes after the step's one-time gifts were given.
    for (int play = 0; play < 2; ++play) {
        SCOPED_TRACE(play);
        ASSERT_TRUE(Play());
        EXPECT_TRUE(result.won);
        EXPECT_GE(result.shots, 1);
        const TutorialController* t = TutorialController::instance;
        ASSERT_NE(t, nullptr);
        EXPECT_FALSE(t->HoldsPause());
        EXPECT_FALSE(t->isShowingHelp);
    }
}

// A tap (1), a swap (3), a lantern use with a full-lantern card (5), a purchase (7), two
// lantern uses (10).
INSTANTIATE_TEST_SUITE_P(FirstWorld, BotTutorialTest, ::testing::Values(1, 3, 5, 7, 10));

}  // namespace
