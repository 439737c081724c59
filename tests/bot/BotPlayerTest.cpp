/*
 * Plays levels with the bot inside the engine and checks how each play ends, how many shots it
 * took and whether the shots landed in the cells foreseen for them. The level tests put level text
 * into a fixture source as level 1, preload it, start the play and then attach a bot to the
 * running controller; the director test leaves that last step to the director. The engine then
 * runs until the play ends or a limit passes, so a bot that stalls fails its test instead of
 * hanging it.
 */
#include <set>

#include "bot/BotDirector.h"
#include "bot/BotPlayer.h"
#include "platform/app/Application.h"
#include "gameplay/PlayFixture.h"
#include "level/FixtureSource.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics2D.h"

namespace {

class BotPlayerTest : public PlayFixture {
protected:
    /// Plays the fixture level with the bot until the play ends; false when it never does.
    bool PlayFixtureLevel(const char* file, const char* strength) {
        return PlayLevelText(FixtureSource::Fixture(file), strength);
    }
    bool PlayLevelText(const std::string& text, const char* strength) {
        return PlayLevelText(text, BotSettings::For(strength));
    }
    bool PlayLevelText(const std::string& text, const BotSettings& settings) {
        StartLevel(text, settings);
        // A play that never ends gives false after 60 * 60 = 3600 steps, which the callers turn
        // into a failed assertion.
        return engine.RunUntil([this] { return c->gameEnded; }, 60 * 60);
    }
    // The order matters: the text must be in the source before LoadData reads it, and the map must
    // be preloaded before StartAndPlay. It returns void because ASSERT_TRUE can only leave a
    // function without a result.
    void StartLevel(const std::string& text, const BotSettings& settings) {
        source.Add(MapData::ResourceName(1), text);
        MapData level;
        ASSERT_TRUE(level.LoadData(1));
        GlobalData::PreloadedMapData[1] = level;
        StartAndPlay();
        bot = GameObject::Create("Bot")->AddComponent<BotPlayer>();
        bot->controller = c;
        bot->settings = settings;
    }

    FixtureSource source;
    // Owned by its game object, not by the fixture; stays null in the director test, which must
    // not use it.
    BotPlayer* bot = nullptr;
};

class BotStrengthTest : public BotPlayerTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(BotStrengthTest, WinsALevelThatOneGoodShotWins) {
    ASSERT_TRUE(PlayFixtureLevel("TinyWin.json", GetParam()));
    EXPECT_EQ(c->State(), GameplayController::WINNING);
    EXPECT_EQ(manager->result, manager->targetPanda);
    EXPECT_GE(bot->shotsFired, 1);
    EXPECT_LE(bot->shotsFired, 3);
}

TEST_P(BotStrengthTest, LosesALevelThatCannotBeWon) {
    ASSERT_TRUE(PlayFixtureLevel("NoHope.json", GetParam()));
    EXPECT_NE(c->State(), GameplayController::WINNING);
    EXPECT_LT(manager->result, manager->targetPanda);
    EXPECT_EQ(bot->shotsFired, 1);
}

TEST_P(BotStrengthTest, EveryShotTakesTheCellForeseenForItsAim) {
    ASSERT_TRUE(PlayLevelText(FixtureSource::Asset("levels/json/Level_1_6"), GetParam()));
    // At least three shots are required so that zero mispredictions below cannot pass on a play
    // that hardly shot.
    EXPECT_GE(bot->shotsFired, 3);
    EXPECT_EQ(bot->mispredictions, 0);
}

INSTANTIATE_TEST_SUITE_P(Strengths, BotStrengthTest, ::testing::Values("expert", "casual"));

TEST_F(BotPlayerTest, DirectorHandsThePlayToTheBotReportsItAndQuits) {
    source.Add(MapData::ResourceName(1), FixtureSource::Fixture("TinyWin.json"));
    ASSERT_TRUE(GlobalData::PreloadedMapData[1].LoadData(1));
    Application::Reset();
    BotDirector* director = BotDirector::Install(BotSettings::For("casual"), 1, 5, true);
    director->printResult = false;
    // This scene has no rescue area for the freed kit to reach, so its victory sequence never
    // gets to the store step; storing a headless win is the program test's (BotProgramTest).
    director->storeWins = false;
    StartAndPlay();
    // Waits for the quit request rather than for done(), so a director that finishes without
    // asking to quit fails here.
    ASSERT_TRUE(engine.RunUntil([] { return Application::quitRequested(); }, 60 * 60));
    ASSERT_TRUE(director->done());
    const BotResult& r = director->result();
    EXPECT_TRUE(r.won);
    EXPECT_EQ(r.level, 1);
    EXPECT_EQ(r.seed, 5u);
    EXPECT_GE(r.shots, 1);
    // The expected supply follows from a level that starts with three bubbles: a win on the first
    // shot leaves 3 - 1 = 2.
    EXPECT_EQ(r.supplyLeft, 3 - r.shots);
    EXPECT_EQ(r.score, manager->CurrentScore);
    EXPECT_GT(r.frames, 0);
    Application::Reset();
}

TEST_F(BotPlayerTest, PacedForWatchingItSweepsTheAimBeforeThrowingAndStillWins) {
    StartLevel(FixtureSource::Fixture("TinyWin.json"), BotSettings::For("expert").Watchable());
    // A set keeps each whole-pixel position once, so its size tells how far the finger moved,
    // while heldFrames also counts the frames in which it stood still.
    std::set<std::pair<int, int>> held;  // finger positions while pressed, before the throw
    int heldFrames = 0;
    ASSERT_TRUE(engine.RunUntil(
        [&] {
            // The condition doubles as a probe that samples the input each time it is evaluated,
            // and it stops at the first throw so that later aims do not mix in.
            if (Input::GetMouseButton(0)) {
                const Vector2 p = Input::mousePosition();
                held.insert({static_cast<int>(p.x), static_cast<int>(p.y)});
                ++heldFrames;
            }
            return bot->shotsFired > 0;
        },
        60 * 20));
    const BotSettings& paced = bot->settings;
    EXPECT_GE(heldFrames, paced.aimFrames + paced.holdFrames);
    // Half the aim frames is enough because neighbouring positions may truncate to the same pixel:
    // 40 aim frames would need 20 distinct positions.
    EXPECT_GE(held.size(), static_cast<size_t>(paced.aimFrames / 2));  // the finger moves along
    ASSERT_TRUE(engine.RunUntil([this] { return c->gameEnded; }, 60 * 60));
    EXPECT_EQ(c->State(), GameplayController::WINNING);
    EXPECT_EQ(bot->mispredictions, 0);
}

TEST_F(BotPlayerTest, AimsThroughTheAimingAreaOnly) {
    StartAndPlay();
    bot = GameObject::Create("Bot")->AddComponent<BotPlayer>();
    bot->controller = c;
    Vector3 p;
    ASSERT_TRUE(bot->AimPoint(60, p));
    EXPECT_EQ(Physics2D::OverlapPoint(p.xy()), c->touchableArea.get());
    const Vector3 from = c->LoadedSlotPosition();
    // The angle is measured from the loaded slot, in degrees: a point 1 to the right and 1.732 up
    // lies at 60.
    EXPECT_NEAR(std::atan2(p.y - from.y, p.x - from.x) * 180 / 3.14159265f, 60, 1e-3);
    EXPECT_FALSE(bot->AimPoint(-60, p));  // downwards never reaches the area above the launcher
}

}  // namespace
