/*
 * Plays the lanterns from empty to used and drained, through the same calls and taps the game
 * takes. Events reach them through the controller's UpdateBottleStatus, and a tap on a button
 * either sends the element to the loaded bubble, when the lantern is full, or opens the store with
 * an offer to fill it. The tests read the result from the lanterns' fill, the shared EffectID, the
 * bubble's own effectID and the coins. A parameterized test at the end takes pictures of the
 * stages for several levels and screen sizes.
 */
#include <string>
#include <tuple>
#include <vector>

#include "board/IBubbleBoard.h"
#include "economy/CoinManager.h"
#include "gameplay/IBottle.h"
#include "gameplay/LanternKinds.h"
#include "level/FixtureSource.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "gameplay/IBoosterManager.h"
#include "powerups/Bottle.h"
#include "scenes/game/GameSceneFixture.h"

namespace {

/// The game scene over a level with all four lanterns, each filled a quarter per event.
class GameSceneLanternsTest : public GameSceneFixture {
protected:
    // The base writes the plain small level into slot 7, so it must run first and the copy with
    // the four fills replaces it. A test that calls UseLevel with another number plays that
    // level's own fills.
    void SetUp() override {
        GameSceneFixture::SetUp();
        MapData map = SmallLevel();
        map.bombFill = map.horzFill = map.snakeFill = map.fireFill = 0.25f;
        GlobalData::PreloadedMapData[7] = map;
    }

    // Valid after Load, which sets the controller.
    IBottle* Lanterns() const { return c->bottles.get(); }
    /// A tap on the lantern's button, where the screen shows it.
    void TapLantern(int type) {
        render->Render();  // lays the canvas out, so the button's position is its screen point
        Tap(Lanterns()->Button(type)->transform().position().xy());
    }
    // With true, one call brings the lantern to full by the next frame, which the tap test
    // asserts. With false, as in the picture test, the fill grows over the following frames.
    void Fill(const LanternKind& kind) {
        c->UpdateBottleStatus(kind.colourId, true);
        engine.Frame();
    }
    // The pointer is followed without a check, so the type must be one that ByType finds.
    static const LanternKind& Kind(int type) { return *LanternKinds::ByType(type); }
};

TEST_F(GameSceneLanternsTest, TheLevelsLanternsStandInTheirPlacesEmpty) {
    Load(540, 960);
    for (const LanternKind& kind : LanternKinds::All()) {
        SCOPED_TRACE(kind.name);
        GameObject* lantern = Lanterns()->Button(kind.type);
        ASSERT_NE(lantern, nullptr);
        EXPECT_TRUE(lantern->activeInHierarchy());
        EXPECT_TRUE(Lanterns()->IsInPlay(kind.type));
        EXPECT_EQ(Lanterns()->Fill(kind.type), 0);
    }
}

TEST_F(GameSceneLanternsTest, ALanternsPositionIsItsScreenPointBeforeAnythingIsDrawn) {
    Load(540, 960);  // nothing drawn yet, as in a headless run
    for (const LanternKind& kind : LanternKinds::All()) {
        SCOPED_TRACE(kind.name);
        // Taken before the first Render, which lays the canvas out. The position may then move by
        // less than half a pixel, or a tap worked out without drawing would miss its place.
        const Vector3 shown = Lanterns()->Button(kind.type)->transform().position();
        render->Render();
        EXPECT_LT((Lanterns()->Button(kind.type)->transform().position() - shown).Magnitude(), 0.5f);
    }
}

TEST_F(GameSceneLanternsTest, OnlyTheLevelsLanternsAppear) {
    UseLevel(10, FixtureSource::Asset(MapData::ResourceName(10)));  // red and green
    Load(540, 960);
    for (const LanternKind& kind : LanternKinds::All()) {
        SCOPED_TRACE(kind.name);
        // All three checks below follow this one value. For type 2 it is false, so the lantern
        // must be out of play, its button off and its player not in the appear animation.
        const bool inPlay = kind.type == 1 || kind.type == 3;
        EXPECT_EQ(Lanterns()->IsInPlay(kind.type), inPlay);
        EXPECT_EQ(Lanterns()->Button(kind.type)->activeSelf(), inPlay);
        EXPECT_EQ(Lanterns()->Player(kind.type)->currentStateName() == kind.AppearAnim(), inPlay);
    }
}

TEST_F(GameSceneLanternsTest, ATapOnAFullLanternLoadsItsElementIntoTheNextShot) {
    Load(540, 960);
    Fill(Kind(1));
    ASSERT_GE(Lanterns()->Fill(1), LanternKinds::FULL);
    // Kept as a plain pointer so that the checks below follow this very bubble, whatever the
    // controller has loaded later.
    const Bubble* loaded = c->_loadedBubble.get();
    ASSERT_NE(loaded, nullptr);
    TapLantern(1);
    EXPECT_EQ(c->State(), GameplayController::USINGLANTERN);
    // EffectID changes with the tap itself, while the bubble's own effectID changes when the
    // element arrives; hence the wait of up to 180 frames, three seconds, for the second.
    EXPECT_EQ(IBottle::EffectID, ElementCode::FireBit);
    EXPECT_TRUE(c->bubbleSwapping) << "no swap while the element goes in";
    ASSERT_TRUE(engine.RunUntil([loaded] { return loaded->effectID == ElementCode::FireBit; }, 3 * 60))
        << "the fire never reached the loaded bubble";
    EXPECT_TRUE(loaded->firePart);
    EXPECT_LT(Lanterns()->Fill(1), LanternKinds::FULL) << "a used lantern empties";
    // The swap lock outlasts the element's arrival, so it is looked at some frames later.
    engine.RunFrames(70);
    EXPECT_FALSE(c->bubbleSwapping);
    ThrowAt(c->board()->GetBubbleList()->front()->transform()->position());
    engine.RunFrames(20);
    EXPECT_EQ(IBottle::EffectID, ElementCode::None) << "every shot clears the lanterns used";
}

TEST_F(GameSceneLanternsTest, ATapOnALanternNotFullOffersItsFillInTheStoreAndBuyingFillsIt) {
    // SetUp resets the settings, so the coins are given here, after it and before the scene loads.
    Settings::SetInt("coin", 20);
    Load(540, 960);
    // No Fill came before, so the tap finds the lantern short of full and leads to the store.
    TapLantern(2);
    CartController* store = Store();
    ASSERT_NE(store, nullptr);
    ASSERT_TRUE(UntilOpen(store->BuyBoosterPopup)) << "no buy popup for the blue lantern's fill";
    EXPECT_TRUE(c->booster->IsCoinStoreActive()) << "the play takes no aim through the popup";
    EXPECT_EQ(store->price->text, std::to_string(CoinManager::COST_BLUE_LANTERN));
    EXPECT_EQ(store->desc->text, "Fill the Blue Lantern at once");
    EXPECT_EQ(store->icon->spriteName(), "booster_icon_lanternfill_blue");
    render->Render();
    Keep("buy_blue_lantern_fill");
    TapChild(store->BuyBoosterPopup, "Buy");
    ASSERT_TRUE(UntilStoreCloses()) << "a bought fill closes the popup";
    EXPECT_FALSE(store->BuyBoosterPopup->activeSelf());
    EXPECT_EQ(Settings::GetInt("coin", 0), 20 - CoinManager::COST_BLUE_LANTERN);
    EXPECT_GE(Lanterns()->Fill(2), LanternKinds::FULL);
}

TEST_F(GameSceneLanternsTest, ClosingTheBuyPopupBuysNothing) {
    Settings::SetInt("coin", 20);
    Load(540, 960);
    // Both ways out are tried in one play. The second round can open the popup again because the
    // first left the lantern unfilled, and the coins must still be 20 after both.
    for (const bool backKey : {false, true}) {
        SCOPED_TRACE(backKey ? "back key" : "close button");
        TapLantern(2);
        ASSERT_TRUE(UntilOpen(Store()->BuyBoosterPopup));
        if (backKey) {
            Input::InjectBack();
            engine.Frame();
        } else {
            TapChild(Store()->BuyBoosterPopup, "Close");
        }
        ASSERT_TRUE(UntilStoreCloses());
        EXPECT_FALSE(c->gamePaused) << "the back key on the popup does not pause the play";
        EXPECT_EQ(Settings::GetInt("coin", 0), 20);
        EXPECT_LT(Lanterns()->Fill(2), LanternKinds::FULL);
    }
}

TEST_F(GameSceneLanternsTest, FourFullLanternsCombineOnOneBubble) {
    Load(540, 960);
    for (const LanternKind& kind : LanternKinds::All()) Fill(kind);
    const Bubble* loaded = c->_loadedBubble.get();
    ASSERT_NE(loaded, nullptr);
    // Each tap takes two frames, so all four are made within eight, without waiting for an element
    // to arrive. EffectID gathers them at once; the bubble has all four parts only after the wait
    // below.
    for (const int type : {1, 2, 3, 4}) TapLantern(type);
    EXPECT_EQ(IBottle::EffectID, ElementCode::AllElements);
    ASSERT_TRUE(engine.RunUntil([loaded] { return loaded->effectID == ElementCode::AllElements; }, 3 * 60));
    for (const ObjectRef* part : {&loaded->firePart, &loaded->waterPart, &loaded->vinePart, &loaded->sunPart})
        EXPECT_TRUE(*part);
}

/// The lanterns through a play, drawn: empty, filling, full and glowing, used (the spark on its
/// way into the loaded bubble) and drained; each picture without a missing sprite.
class GameSceneLanternPictures : public GameSceneLanternsTest,
                                 public ::testing::WithParamInterface<std::tuple<int, int, int>> {
protected:
    void Picture(const std::string& what) {
        render->Render();
        EXPECT_EQ(render->placeholdersDrawn(), 0) << what;
        const auto [level, w, h] = GetParam();
        // Level 5 at 540 by 960 gives "lanterns_level5_540x960_1_empty"; level and size in the
        // name keep the pictures of different cases apart.
        Keep("lanterns_level" + std::to_string(level) + "_" + std::to_string(w) + "x" + std::to_string(h) + "_" + what);
    }
};

TEST_P(GameSceneLanternPictures, ThroughAPlay) {
    const auto [level, width, height] = GetParam();
    // Level 7 is already in place from SetUp; the others are read from the game's own level files.
    if (level != 7) UseLevel(level, FixtureSource::Asset(MapData::ResourceName(level)));
    Load(width, height);
    std::vector<const LanternKind*> shown;
    for (const LanternKind& kind : LanternKinds::All())
        if (Lanterns()->IsInPlay(kind.type)) shown.push_back(&kind);
    // With no lantern in play the loops below would check nothing, and front() needs an element.
    ASSERT_FALSE(shown.empty());
    Picture("1_empty");
    // One ordinary event for each lantern, so the second picture catches them partly filled.
    for (const LanternKind* kind : shown) c->UpdateBottleStatus(kind->colourId, false);
    engine.RunFrames(25);
    for (const LanternKind* kind : shown) EXPECT_GT(Lanterns()->Fill(kind->type), 0) << kind->name;
    Picture("2_filling");
    for (const LanternKind* kind : shown) Fill(*kind);
    engine.RunFrames(40);
    Picture("3_full_glowing");
    // Only the first lantern is used; the others keep their fill until the drain.
    TapLantern(shown.front()->type);
    engine.RunFrames(50);  // the spark is on its way into the loaded bubble
    Picture("4_use_midway");
    engine.RunFrames(40);
    Picture("5_use_loaded");
    engine.RunFrames(120);
    // Gives the used lantern something to lose again, so the drain is tested on it too.
    for (const LanternKind* kind : shown) c->UpdateBottleStatus(kind->colourId, false);
    engine.RunFrames(60);  // a fill still running would go on after the drain
    c->DrainLanterns();
    engine.RunFrames(12);
    Picture("6_drain");
    // With the 12 frames before the picture this makes 122, or 61 steps of 0.02, enough to take
    // 1.22 off a lantern.
    engine.RunFrames(110);  // 0.02 every 0.02 s, two frames a step
    for (const LanternKind* kind : shown) EXPECT_EQ(Lanterns()->Fill(kind->type), 0) << kind->name;
}

// Level 7 is the level with all four lanterns.
INSTANTIATE_TEST_SUITE_P(Levels, GameSceneLanternPictures,
                         ::testing::Values(std::make_tuple(5, 540, 960), std::make_tuple(5, 1080, 2340),
                                           std::make_tuple(8, 540, 960), std::make_tuple(8, 1080, 2340),
                                           std::make_tuple(10, 540, 960), std::make_tuple(10, 1080, 2340),
                                           std::make_tuple(7, 540, 960), std::make_tuple(7, 1080, 2340)),
                         [](const auto& info) {
                             // The values 10, 1080 and 2340 give "level10_1080x2340". GoogleTest
                             // wants these names unique and made of letters, digits and
                             // underscores.
                             return "level" + std::to_string(std::get<0>(info.param)) + "_" +
                                    std::to_string(std::get<1>(info.param)) + "x" +
                                    std::to_string(std::get<2>(info.param));
                         });

}  // namespace
