// The bot and the boosters the player owns, in the game's own scene.
#include <functional>
#include <string>
#include <vector>

#include "bot/BotDirector.h"
#include "bot/BotPlayer.h"
#include "economy/CoinManager.h"
#include "economy/Configurations.h"
#include "gameplay/IBoosterManager.h"
#include "level/FixtureSource.h"
#include "platform/storage/Settings.h"
#include "powerups/BoosterManager.h"
#include "scenes/game/GameSceneFixture.h"

namespace {

class BotBoosterTest : public GameSceneFixture {
protected:
    /// Plays the level with the bot, owning `owned` of each booster listed (the rest none);
    /// `watch` sees every frame of the play.
    void PlayLevel(const std::string& text, const char* strength, bool useBoosters, const std::vector<int>& owned,
                   int count = 1, const std::function<void()>& watch = {}) {
        source.Add(MapData::ResourceName(7), text);
        ASSERT_TRUE(GlobalData::PreloadedMapData[7].LoadData(7));
        for (int item : owned) Settings::SetInt(CoinManager::KEYITEM[item], count);
        BotSettings settings = BotSettings::For(strength);
        settings.useBoosters = useBoosters;
        Load(540, 960);
        // The scene's own bar, under the launcher, takes the bot's taps.
        ASSERT_NE(dynamic_cast<BoosterManager*>(c->booster.get()), nullptr);
        director = BotDirector::Install(settings, 7, 3, true);
        director->printResult = false;
        ASSERT_TRUE(engine.RunUntil(
            [&] {
                if (watch) watch();
                return director->done();
            },
            60 * 120));
    }
    static int Owned(int item) { return Settings::GetInt(CoinManager::KEYITEM[item], 0); }
    static std::vector<int> AllBoosters() {
        std::vector<int> items;
        for (int item = 0; item < CoinManager::kBoosterCount; ++item) items.push_back(item);
        return items;
    }

    FixtureSource source;
    BotDirector* director = nullptr;
};

class BotBoosterStrengthTest : public BotBoosterTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(BotBoosterStrengthTest, ARainbowFreesTheKitThatNoPlainShotCan) {
    // Two red bubbles in hand, nothing red on the board, the kit held by a blue pair.
    PlayLevel(FixtureSource::Fixture("RainbowKit.json"), GetParam(), true, {Configurations::RAINBOW});
    EXPECT_TRUE(director->result().won) << director->result().Line();
    EXPECT_EQ(director->result().shots, 1);
    EXPECT_EQ(director->result().boosters, 1);
    EXPECT_TRUE(director->result().boostersCounted);
    EXPECT_EQ(Owned(Configurations::RAINBOW), 0);
    ASSERT_NE(director->player(), nullptr);
    EXPECT_EQ(director->player()->mispredictions, 0);
}

TEST_P(BotBoosterStrengthTest, WithoutTheOptionTheRainbowStaysOwnedAndTheLevelIsLost) {
    PlayLevel(FixtureSource::Fixture("RainbowKit.json"), GetParam(), false, {Configurations::RAINBOW});
    EXPECT_FALSE(director->result().won);
    EXPECT_EQ(director->result().boosters, 0);
    EXPECT_FALSE(director->result().boostersCounted);
    EXPECT_EQ(Owned(Configurations::RAINBOW), 1);
}

TEST_P(BotBoosterStrengthTest, EveryProtectionGoesOnWhileItsBadBubblesStandOnTheBoard) {
    // A death bubble, a badboon and a lantern drain hang beside the red row with the kit.
    bool tappedBeforeFirstShot = false;
    PlayLevel(FixtureSource::Fixture("BadBubbles.json"), GetParam(), true,
              {Configurations::ANTI_DEATH, Configurations::ANTI_BADBOON, Configurations::ANTI_LATERNDRAIN}, 1, [&] {
                  const BotPlayer* bot = director->player();
                  if (bot && bot->shotsFired == 0 && bot->boosterUses == 3) tappedBeforeFirstShot = true;
              });
    EXPECT_TRUE(tappedBeforeFirstShot);
    EXPECT_EQ(director->result().boosters, 3);
    for (int item : {Configurations::ANTI_DEATH, Configurations::ANTI_BADBOON, Configurations::ANTI_LATERNDRAIN})
        EXPECT_EQ(Owned(item), 0) << item;
    EXPECT_TRUE(director->result().won);
}

TEST_P(BotBoosterStrengthTest, ProtectionsWithoutTheirBadBubblesAndAShotThatWinsPlainSpendNothingButSuperAim) {
    PlayLevel(FixtureSource::Fixture("TinyWin.json"), GetParam(), true, AllBoosters(), 2);
    EXPECT_TRUE(director->result().won);
    // super aim goes on at once; nothing else is worth a booster on a shot that wins as it is
    EXPECT_EQ(director->result().boosters, 1);
    for (int item : AllBoosters()) EXPECT_EQ(Owned(item), item == Configurations::SUPERAIM ? 1 : 2) << item;
    EXPECT_TRUE(c->IsSuperAim());
}

TEST_P(BotBoosterStrengthTest, SuperSwapOnAPoorHandBringsInTheThirdBubbleThatWins) {
    // Red in hand and only a blue pair with the kit on the board: the third bubble a super swap
    // opens is blue, and two swaps bring it into the launcher under the pair.
    PlayLevel(FixtureSource::Fixture("SwapKit.json"), GetParam(), true, {Configurations::SUPERSWAP});
    EXPECT_EQ(Owned(Configurations::SUPERSWAP), 0);
    ASSERT_TRUE(c->booster);
    EXPECT_TRUE(c->booster->IsBubbleQueue());
    const BotResult& r = director->result();
    EXPECT_TRUE(r.won) << r.Line();
    EXPECT_EQ(r.shots, 1);
    EXPECT_EQ(r.boosters, 1);
    ASSERT_NE(director->player(), nullptr);
    EXPECT_EQ(director->player()->mispredictions, 0);
}

INSTANTIATE_TEST_SUITE_P(Strengths, BotBoosterStrengthTest, ::testing::Values("expert", "casual"));

}  // namespace
