/*
 * Plays the store and the booster bar through injected touches and back keys, checking the stored
 * coins and booster counts along with what is on screen. One test is a single long journey from
 * buying a booster to winning the level, where each step relies on the balance and bubbles left by
 * the step before. The other opens popups in turn on one loaded scene and closes them with the
 * back key. Coins and level data are set before Load, and the tests wait for a popup to open or
 * the store to close before they go on.
 */
#include <functional>
#include <string>

#include "economy/CoinManager.h"
#include "economy/StorePopupSteps.h"
#include "gameplay/IBoosterManager.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "powerups/BoosterManager.h"
#include "scenes/game/GameScenePlayFixture.h"

namespace {

/// The store and the booster bar in the game scene, played through touches on the screen.
class GameSceneStoreTest : public GameScenePlayFixture {
protected:
    /// The small level with a single yellow in the supply: it makes nothing wherever it goes.
    void UseOneBubbleLevel() {
        // Works on a copy of the small level. With one move and both first bubbles forced to
        // yellow, a single throw uses up the supply and leads to the offer of extra bubbles.
        MapData map = SmallLevel();
        map.moves = 1;
        map.forcedFirstBubble = map.forcedSecondBubble = BubbleId::Yellow;
        GlobalData::PreloadedMapData[7] = map;
    }
    BoosterManager* Bar() const { return dynamic_cast<BoosterManager*>(c->booster.get()); }
    void TapBar(const ObjectRef& button) { TapChild(button, ""); }
    static std::string CountOn(const ObjectRef& button) {
        const Transform* count = button->transform().GetChild(BoosterManager::COUNT_TEXT_CHILD);
        return count ? count->gameObject()->GetComponent<Text>()->text : "<none>";
    }
    // The child has to exist, as the result of GetChild is used unchecked.
    static bool Shown(const ObjectRef& obj, int child) {
        return obj->transform().GetChild(child)->gameObject()->activeSelf();
    }
};

TEST_F(GameSceneStoreTest, ABoosterBoughtInTheStoreIsUsedFromTheBarAndTheBoughtBubblesWinTheLevel) {
    UseOneBubbleLevel();
    // Has to cover both purchases of the journey: the rainbow and, later, the ten extra bubbles.
    Settings::SetInt("coin", 100);
    Load(540, 960);
    CartController* store = Store();
    BoosterManager* bar = Bar();
    ASSERT_NE(store, nullptr);
    ASSERT_NE(bar, nullptr);
    ASSERT_FALSE(store->gameObject()->activeSelf()) << "the store waits switched off";
    EXPECT_TRUE(Shown(bar->rainBow, BoosterManager::BUY_MARKER_CHILD)) << "none owned: the buy marker shows";

    // A booster not owned opens the store; its row buys one.
    TapBar(bar->rainBow);
    ASSERT_TRUE(UntilOpen(store->StorePopup)) << "no store for a booster not owned";
    EXPECT_EQ(store->coinNumbers.front()->text, "100");
    // A full aim and release over the open popup: the touch must stop at the store, so the shot
    // count stays 0.
    const Vector3 aim = AimStart();
    PressAndDrag(aim, aim + Vector3{0, 2, 0});
    Input::InjectRelease(Screen(aim + Vector3{0, 2, 0}));
    engine.Frame();
    EXPECT_EQ(c->SHOOT_COUNT, 0) << "a shot went through the open store";
    // The checks below tie this row to the rainbow: its price leaves the balance and its stored
    // count goes from 0 to 1.
    TapChild(store->StorePopup, "Item0/Buy");
    EXPECT_EQ(Settings::GetInt("coin", 0), 100 - CoinManager::COST_RAINBOW);
    EXPECT_EQ(Settings::GetInt(CoinManager::KEYITEM[Configurations::RAINBOW], 0), 1);
    EXPECT_EQ(store->coinNumbers.front()->text, std::to_string(100 - CoinManager::COST_RAINBOW));
    EXPECT_EQ(CountOn(bar->rainBow), "1") << "the bar shows the bought booster";
    TapChild(store->StorePopup, "Close");
    // The throw that follows needs the store gone, since an open store keeps touches from the
    // launcher.
    ASSERT_TRUE(UntilStoreCloses());

    // The one yellow makes nothing: the store offers ten more, bought with the coins left.
    ThrowAt(Loaded() + Vector3{3, 6, 0});
    ASSERT_TRUE(UntilOpen(store->_10ExtraPopup, 15)) << "no offer when the supply ran out";
    TapChild(store->_10ExtraPopup, "Buy");
    ASSERT_TRUE(UntilOpen(store->ConfirmPopup));
    // The price is already taken when the confirmation appears, before OK is tapped.
    EXPECT_EQ(Settings::GetInt("coin", 0), 100 - CoinManager::COST_RAINBOW - CoinManager::COST_10EXTRA);
    TapChild(store->ConfirmPopup, "OK");
    ASSERT_TRUE(UntilStoreCloses());
    // Play is back once a bubble is loaded and the ended flag is cleared; both are needed before
    // the booster can be tapped and thrown.
    ASSERT_TRUE(engine.RunUntil([this] { return c->_loadedBubble && !c->gameEnded; }, 180)) << "play did not resume";
    engine.RunFrames(30);

    // The rainbow from the bar goes on the loaded bubble and frees the kit among the reds.
    TapBar(bar->rainBow);
    // Read after the tap, so it is the bubble now in the launcher that is checked for the rainbow
    // part.
    const Bubble* loaded = c->_loadedBubble.get();
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(loaded->rainbowPart()) << "no rainbow on the loaded bubble";
    // The one rainbow bought earlier is spent here, which brings the buy marker back.
    EXPECT_EQ(Settings::GetInt(CoinManager::KEYITEM[Configurations::RAINBOW], 0), 0);
    EXPECT_TRUE(Shown(bar->rainBow, BoosterManager::BUY_MARKER_CHILD)) << "the last one spent";
    render->Render();
    Keep("store_journey_rainbow_loaded");
    const Bubble* kit = KitBubble();
    ASSERT_NE(kit, nullptr);
    // Aims straight at the kit's current position, so the rainbow lands among the bubbles that
    // hold it.
    ThrowAt(kit->transform()->position());
    GameSceneController* scene = GameSceneController::instance;
    ASSERT_TRUE(PlayUntilShown(scene->WinMenu, 20)) << "the bought bubbles did not win the level";
    EXPECT_FALSE(scene->LoseMenu->activeSelf());
}

/// One popup of the store, how it is opened and what the back key leaves on screen.
struct BackCase {
    const char* what;
    std::function<void(CartController&)> open;
    ObjectRef CartController::*popup;
    // Where one back key leads: the store popup for the two cases opened as if from it, null where
    // the store closes at once.
    ObjectRef CartController::*after;  // null: the store closes
};

TEST_F(GameSceneStoreTest, TheBackKeyClosesTheStorePopupOnTopAndDoesNotPause) {
    // A small known balance; it is compared after each case, so an accidental purchase would show.
    Settings::SetInt("coin", 10);
    Load(540, 960);
    CartController* store = Store();
    ASSERT_NE(store, nullptr);
    const BackCase cases[] = {
        {"store", [](CartController& s) { s.OpenStorePopup(); }, &CartController::StorePopup, nullptr},
        {"not enough coins", [](CartController& s) { s.Warning(); }, &CartController::NotEnoughPopup,
         &CartController::StorePopup},
        {"buy coins", [](CartController& s) { s.OpenBuyCoinsPopup(2); }, &CartController::BuyCoinPopup,
         &CartController::StorePopup},
        {"free coins", [](CartController& s) { s.OpenFreeCoinPopup(3); }, &CartController::GetFreeCoinPopup, nullptr},
        {"confirm", [](CartController& s) { s.RunSequence(s.Steps().OpenConfirmPopup(&s), "OpenConfirmPopup"); },
         &CartController::ConfirmPopup, nullptr},
        {"buy item",
         [](CartController& s) { s.ShowBuyBoosterPopup(Configurations::LANDTERNFILL_RED, 15, "booster_icon_lanternfill_red", ""); },
         &CartController::BuyBoosterPopup, nullptr},
    };
    // The cases share one scene, so each has to end with the store closed, or the next would open
    // over what is left.
    for (const BackCase& t : cases) {
        SCOPED_TRACE(t.what);
        t.open(*store);
        ASSERT_TRUE(UntilOpen(store->*t.popup));
        Input::InjectBack();
        engine.Frame();
        // Gives the closing popup, and the one that may return beneath it, 80 frames to settle
        // before the checks.
        engine.RunFrames(2 * 40);
        EXPECT_FALSE((store->*t.popup)->activeInHierarchy()) << "still open after the back key";
        EXPECT_FALSE(GameSceneController::instance->PauseMenu->activeSelf()) << "the back key paused under the store";
        if (t.after) {
            // These cases need a second back key, as the first only returned to the store popup.
            EXPECT_TRUE((store->*t.after)->activeInHierarchy()) << "not back to the popup it came from";
            Input::InjectBack();
            engine.Frame();
        }
        ASSERT_TRUE(UntilStoreCloses()) << "the store stayed on";
        EXPECT_EQ(Settings::GetInt("coin", 0), 10) << "closing bought something";
    }
    // With the store closed the back key pauses, as ever.
    Input::InjectBack();
    engine.Frame();
    EXPECT_TRUE(GameSceneController::instance->PauseMenu->activeSelf());
}

}  // namespace
