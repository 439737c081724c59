#include <string>

#include "level/FixtureSource.h"
#include "platform/storage/Settings.h"
#include "scenes/game/GameScenePlayFixture.h"

namespace {

/// How plays end in the scene: what the player sees after a defeat and where the win menu's
/// buttons lead.
class GameSceneEndTest : public GameScenePlayFixture {
protected:
    /// Plays until the menu shows, noting whether anything of `other` was shown on the way.
    bool PlayUntilShownWithout(const ObjectRef& menu, const ObjectRef& other, float seconds) {
        bool otherShown = false;
        const bool shown = engine.RunUntil(
            [&] {
                otherShown = otherShown || (other && other->activeInHierarchy());
                return menu && menu->activeInHierarchy();
            },
            static_cast<int>(seconds * 60));
        EXPECT_FALSE(otherShown);
        return shown;
    }
};

TEST_F(GameSceneEndTest, AShotMeetingOnlyDeathBubblesLosesWithoutAnOffer) {
    // Coins enough for the offer: a death defeat must not make it all the same.
    Settings::SetInt("coin", 40);
    UseLevel(2, FixtureSource::Fixture("DeathRow.json"));
    Load(540, 960);
    GameSceneController* scene = GameSceneController::instance;
    ThrowAt(Loaded() + Vector3{0, 6, 0});  // into the death bubbles, far from the three reds
    ASSERT_TRUE(PlayUntilShown(scene->LoseMenu, 12)) << "no lose menu after meeting a death bubble";
    EXPECT_TRUE(scene->PopupBackground->activeSelf());
    EXPECT_FALSE(scene->WinMenu->activeSelf());
    EXPECT_FALSE(c->extraOffer.isOpen());
    EXPECT_FALSE(c->lstQueueBubble.empty()) << "the level was lost with supply left";
    EXPECT_EQ(Settings::GetInt("coin", 0), 40);
    engine.RunFrames(40);  // the menu's opening animation
    render->Render();
    Keep("death-lose-menu");
    // The lose menu's way out: the back key leaves the play.
    Input::InjectBack();
    engine.RunFrames(5);
    ASSERT_NE(GameSceneController::instance, nullptr);
    EXPECT_FALSE(GameSceneController::instance->LoseMenu->activeSelf());
    EXPECT_FALSE(GameplayController::Instance->gameEnded);
}

}  // namespace
