#include <ostream>
#include <string>

#include "gameplay/ThrowerMood.h"
#include "level/FixtureSource.h"
#include "platform/storage/Settings.h"
#include "platform/ui/Text.h"
#include "economy/CoinManager.h"
#include "scenes/ShippedLevels.h"
#include "scenes/map/LevelSelectController.h"
#include "scenes/map/LevelSelectScene.h"
#include "scenes/popups/ExtraBubblesPopup.h"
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
    EXPECT_FALSE(Store()->gameObject()->activeSelf()) << "a death defeat makes no offer";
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

TEST_F(GameSceneEndTest, NextOnTheWinMenuOpensTheMapWithTheNextLevelsDialog) {
    engine.scenes().Register(LevelSelectScene::kName, 2, [] {});  // stands for the map
    LevelSelectController::ResetStatics();
    UseLevel(4, FixtureSource::Fixture("TinyWin.json"));  // made easy to win
    Load(540, 960);
    ThrowAt(KitBubble()->transform()->position());
    ASSERT_TRUE(PlayUntilShown(GameSceneController::instance->WinMenu, 40)) << "the easy level was not won";
    engine.RunFrames(90);  // the stars and the coins are counted
    render->Render();      // lays the canvas out, so the button's position is its screen point
    const Transform* next = GameSceneController::instance->WinMenu->transform().Find("Next");
    ASSERT_NE(next, nullptr);
    Tap(next->position().xy());
    engine.RunFrames(2);
    EXPECT_EQ(engine.scenes().activeSceneName(), LevelSelectScene::kName);
    EXPECT_TRUE(LevelSelectController::needShowPlayDialog);
    EXPECT_EQ(LevelSelectController::QueuedLevel, 5);
    EXPECT_EQ(GlobalData::GetCurrentLevel(), 4) << "the map's dialog chooses the level, not the win menu";
    LevelSelectController::ResetStatics();
}

TEST(ExtraBubbleOfferLineTest, SaysPetAndItUnderTwoKitsAndPetsAndThemFromTwo) {
    const struct {
        int kits;
        const char* line;
    } cases[] = {{0, "The only 0 pet to save\r\nGet 10 bubbles to save it"},
                 {1, "The only 1 pet to save\r\nGet 10 bubbles to save it"},
                 {2, "The only 2 pets to save\r\nGet 10 bubbles to save them"}};
    for (const auto& t : cases) EXPECT_EQ(CartController::ExtraBubbleOfferText(t.kits), t.line) << t.kits;
}

/// A defeat with the supply used up, and how the player answers the offer of extra bubbles.
enum class Answer { Buy, Close, Back };
struct OfferCase {
    const char* what;
    int coins;
    Answer answer;
};
void PrintTo(const OfferCase& c, std::ostream* os) { *os << c.what; }

class GameSceneOfferTest : public GameSceneEndTest, public ::testing::WithParamInterface<OfferCase> {
protected:
    /// Throws the level's only bubble where it makes nothing: play is over, and the store
    /// offers ten more.
    void LoseTheLastBubble() {
        Settings::SetInt("coin", GetParam().coins);
        UseLevel(2, FixtureSource::Fixture("NoHope.json"));
        Load(540, 960);
        ThrowAt(Loaded() + Vector3{0, 6, 0});
        store = Store();
        ASSERT_NE(store, nullptr);
    }
    static std::string Label(const Ref<Text>& text) { return text ? text->text : "<none>"; }
    static std::string Description(const ObjectRef& popup) {
        const Transform* line = popup->transform().GetChild(ExtraBubblesPopup::kDescriptionChild);
        const Text* text = line ? line->gameObject()->GetComponent<Text>() : nullptr;
        return text ? text->text : "<none>";
    }

    CartController* store = nullptr;
};

TEST_P(GameSceneOfferTest, TheStoreOffersTenBubblesAndThePlayerAnswers) {
    const OfferCase& t = GetParam();
    LoseTheLastBubble();
    GameSceneController* scene = GameSceneController::instance;
    ASSERT_TRUE(PlayUntilShownWithout(store->_10ExtraPopup, scene->LoseMenu, 8)) << "no offer on screen";
    engine.RunFrames(40);  // its opening
    EXPECT_TRUE(store->PopUp->activeInHierarchy()) << "the play is dimmed under the store";
    for (const Ref<Text>& balance : store->coinNumbers) EXPECT_EQ(Label(balance), std::to_string(t.coins));
    EXPECT_EQ(Label(store->txtPrice10Extra), "Buy " + std::to_string(CoinManager::COST_10EXTRA));
    EXPECT_EQ(Description(store->_10ExtraPopup), "The only 3 pets to save\r\nGet 10 bubbles to save them");
    render->Render();
    Keep(std::string("offer_") + GetParam().what);

    if (t.answer == Answer::Back) {
        Input::InjectBack();
        engine.Frame();
    } else {
        TapChild(store->_10ExtraPopup, t.answer == Answer::Close ? "Close" : "Buy");
    }
    if (t.answer == Answer::Buy) {
        engine.RunFrames(5);
        TapChild(store->_10ExtraPopup, "Buy");  // a second tap while the offer closes pays nothing more
    }
    if (t.answer == Answer::Close || t.answer == Answer::Back) {
        ASSERT_TRUE(PlayUntilShown(scene->LoseMenu, 10)) << "declined, yet no lose menu";
        EXPECT_FALSE(store->gameObject()->activeSelf());
        EXPECT_EQ(Settings::GetInt("coin", 0), t.coins);
        return;
    }
    if (t.coins < CoinManager::COST_10EXTRA) {
        // Short of coins: the store offers coin packs, and the play waits for the answer.
        ASSERT_TRUE(UntilOpen(store->BuyCoinPopup)) << "no coin packs offered";
        engine.RunFrames(120);
        EXPECT_FALSE(scene->LoseMenu->activeSelf()) << "the lose menu came over the open store";
        EXPECT_EQ(Settings::GetInt("coin", 0), t.coins);
        return;
    }
    // Bought: coins paid, the thank-you shows, and after it play goes on with ten more bubbles.
    ASSERT_TRUE(UntilOpen(store->ConfirmPopup)) << "no thank-you after the purchase";
    EXPECT_EQ(Settings::GetInt("coin", 0), t.coins - CoinManager::COST_10EXTRA);
    TapChild(store->ConfirmPopup, "OK");
    ASSERT_TRUE(UntilStoreCloses());
    ASSERT_TRUE(engine.RunUntil([this] { return c->_loadedBubble && !c->gameEnded; }, 120)) << "play did not resume";
    EXPECT_EQ(c->BigCatState, static_cast<int>(ThrowerMood::Worried));
    ThrowAt(Loaded() + Vector3{0, 6, 0});
    EXPECT_EQ(c->SHOOT_COUNT, 2) << "the bought bubbles cannot be thrown";
    engine.RunFrames(60 * 6);
    EXPECT_FALSE(scene->LoseMenu->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Answers, GameSceneOfferTest,
                         ::testing::Values(OfferCase{"Buy", 100, Answer::Buy}, OfferCase{"Close", 40, Answer::Close},
                                           OfferCase{"BackKey", 40, Answer::Back},
                                           OfferCase{"TooFewCoins", 39, Answer::Buy}),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
