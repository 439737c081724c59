#include "bot/BotDirector.h"
#include "bot/BotPlayer.h"
#include "level/FixtureSource.h"
#include "scenes/game/GameSceneFixture.h"

namespace {

/// The bot in the game's own scene, as `kitrescue --bot` plays it.
class BotGameSceneTest : public GameSceneFixture {
protected:
    void PlayLevel(const std::string& text, const char* strength) { PlayLevel(text, BotSettings::For(strength)); }
    void PlayLevel(const std::string& text, const BotSettings& settings) {
        source.Add(MapData::ResourceName(7), text);
        ASSERT_TRUE(GlobalData::PreloadedMapData[7].LoadData(7));
        director = BotDirector::Install(settings, 7, 3, true);
        director->printResult = false;
        Load(540, 960);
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

}  // namespace
