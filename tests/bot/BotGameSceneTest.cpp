#include <functional>

#include "bot/BotDirector.h"
#include "bot/BotPlayer.h"
#include "gameplay/IBottle.h"
#include "level/FixtureSource.h"
#include "scenes/game/GameSceneFixture.h"
#include "support/RecordCheck.h"

namespace {

/// The bot in the game's own scene, as `kitrescue --bot` plays it.
class BotGameSceneTest : public GameSceneFixture {
protected:
    void PlayLevel(const std::string& text, const char* strength) { PlayLevel(text, BotSettings::For(strength)); }
    /// started: what the test does once the play has begun, before the bot takes it over.
    void PlayLevel(const std::string& text, const BotSettings& settings, const std::function<void()>& started = {}) {
        source.Add(MapData::ResourceName(7), text);
        ASSERT_TRUE(GlobalData::PreloadedMapData[7].LoadData(7));
        if (!started) director = BotDirector::Install(settings, 7, 3, true);
        Load(540, 960);
        if (started) {
            started();
            director = BotDirector::Install(settings, 7, 3, true);
        }
        director->printResult = false;
        ASSERT_TRUE(engine.RunUntil([this] { return director->done(); }, 60 * 120));
    }

    FixtureSource source;
    BotDirector* director = nullptr;
};

TEST_F(BotGameSceneTest, WinsTheWinnableFixture) {
    PlayLevel(FixtureSource::Fixture("TinyWin.json"), "expert");
    EXPECT_TRUE(director->result().won);
    EXPECT_GE(director->result().shots, 1);
}

TEST_F(BotGameSceneTest, ExpertBuildsTheColourOfALoneKitNextToIt) {
    // The red kit sits alone in a row of blue and green: only red thrown next to it frees it.
    PlayLevel(FixtureSource::Fixture("LoneKit.json"), "expert");
    EXPECT_TRUE(director->result().won);
}

TEST_F(BotGameSceneTest, LosesTheHopelessFixture) {
    PlayLevel(FixtureSource::Fixture("NoHope.json"), "casual");
    EXPECT_FALSE(director->result().won);
    EXPECT_EQ(director->result().shots, 1);
    EXPECT_EQ(director->result().supplyLeft, 0);
}

TEST_F(BotGameSceneTest, EveryShotLandsWhereTheSandboxForesaw) {
    PlayLevel(FixtureSource::Asset("levels/json/Level_1_3"), "casual");
    ASSERT_NE(director->player(), nullptr);
    EXPECT_GE(director->result().shots, 3);
    EXPECT_EQ(director->player()->mispredictions, 0);
}

TEST_F(BotGameSceneTest, ShotsTurnedByBumpersLandWhereForeseen) {
    // An unsteady aim sends many throws into the three bumpers hanging under the board; the
    // aim guide turns those throws short of the bumper, the prediction bounces them off it.
    PlayLevel(FixtureSource::Fixture("Bumpers.json"), BotSettings::For("casual", 4, -1));
    ASSERT_NE(director->player(), nullptr);
    EXPECT_GE(director->result().shots, 5);
    EXPECT_EQ(director->player()->mispredictions, 0);
}

class BotLanternTest : public BotGameSceneTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(BotLanternTest, TapsTheFullFireLanternForTheOnlyShotThatWins) {
    // One red shot under a row it cannot match, two kits two cells apart: only fire frees both.
    PlayLevel(FixtureSource::Fixture("FireLanternKits.json"), BotSettings::For(GetParam()),
              [this] {
                  // Filled as the tutorial or the store fills a lantern.
                  c->UpdateBottleStatus(BubbleId::Red, true);
                  ASSERT_GE(c->bottles->Fill(1), 0.999f);
              });
    const BotResult& r = director->result();
    EXPECT_TRUE(r.won);
    EXPECT_EQ(r.shots, 1);
    EXPECT_EQ(r.lanterns, 1);
    ASSERT_NE(director->player(), nullptr);
    EXPECT_EQ(director->player()->mispredictions, 0);
}

TEST_P(BotLanternTest, WithTheLanternEmptyTheSameLevelIsLost) {
    PlayLevel(FixtureSource::Fixture("FireLanternKits.json"), GetParam());
    EXPECT_FALSE(director->result().won);
    EXPECT_EQ(director->result().lanterns, 0);
    EXPECT_EQ(director->result().shots, 1);
}

TEST_P(BotLanternTest, WinsTheCombinedLanternsLevelUsingItsLanternsAndEveryChargedShotLandsAsForeseen) {
    PlayLevel(FixtureSource::Asset("levels/json/Level_1_10"), GetParam());
    EXPECT_TRUE(director->result().won);
    EXPECT_GE(director->result().lanterns, 1);
    ASSERT_NE(director->player(), nullptr);
    EXPECT_EQ(director->player()->mispredictions, 0);
}

TEST_P(BotLanternTest, OnlyTheExpertTapsTwoLanternsForTheShotThatNeedsBoth) {
    // Fire frees the bottom kit, a vine the one five rows up; only both in one shot free both.
    PlayLevel(FixtureSource::Fixture("FireVineKits.json"), BotSettings::For(GetParam()), [this] {
        c->UpdateBottleStatus(BubbleId::Red, true);
        c->UpdateBottleStatus(BubbleId::Green, true);
    });
    const bool expert = std::string(GetParam()) == "expert";
    EXPECT_EQ(director->result().won, expert);
    if (expert) {
        EXPECT_EQ(director->result().lanterns, 2);
    } else {
        EXPECT_LE(director->result().lanterns, 1);  // one lantern at a time
    }
    ASSERT_NE(director->player(), nullptr);
    EXPECT_EQ(director->player()->mispredictions, 0);
}

INSTANTIATE_TEST_SUITE_P(Strengths, BotLanternTest, ::testing::Values("expert", "casual"));

// A shipped level played through by the expert, every frame drawn, and each frame that reuses
// what graphics drew before also drawn afresh: both must agree, through the play and its end.
class BotRecordCheckTest : public BotGameSceneTest, public ::testing::WithParamInterface<int> {};

TEST_P(BotRecordCheckTest, ThePlayDrawnFromRecordsMatchesItDrawnAfresh) {
    source.Add(MapData::ResourceName(7), FixtureSource::Asset("levels/json/Level_1_" + std::to_string(GetParam())));
    ASSERT_TRUE(GlobalData::PreloadedMapData[7].LoadData(7));
    director = BotDirector::Install(BotSettings::For("expert"), 7, 3, true);
    Load(540, 960);
    director->printResult = false;
    RecordCheck check(*render);
    check.Play(engine, 60 * 120, [this] { return director->done(); });
    ASSERT_TRUE(director->done());
    check.Play(engine, 180);  // the end of the play and its menu
    EXPECT_EQ(check.mismatches(), 0) << "the differing graphic is in the log";
    EXPECT_GT(check.replayed(), check.frames()) << "records were reused, so the check ran";
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, BotRecordCheckTest, ::testing::Range(1, 11));

}  // namespace
