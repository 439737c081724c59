/*
 * Plays the level-select map through its dialogs: taps a level, opens the play dialog and the
 * store popups over or instead of it, and checks what stands after a close, a purchase or the back
 * key. Progress writes unlocks and stars before Load builds the map, and OpenDialog then waits
 * until the dialog has settled. LevelSelectController keeps its request, visit and count fields
 * static, so tests set them before Load to shape the entry, or after it to leave the entry alone.
 * Where a store popup leads on closing depends on where it was opened from.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "economy/CartController.h"
#include "economy/CoinManager.h"
#include "gameplay/PlayServices.h"
#include "level/MapData.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "promotion/LevelAdsController.h"
#include "scenes/map/MapSceneFixture.h"
#include "support/CaseName.h"

namespace {

class MapDialogTest : public MapSceneFixture {
protected:
    bool DialogShown() const { return map->ConfirmPlayMenu->activeSelf(); }
    CartController& Store() const { return *map->shop; }
    bool StoreShown() const { return Store().gameObject()->activeSelf(); }
    void TapLevel(int level) {
        SelectLevel* b = ButtonOf(level);
        ASSERT_NE(b, nullptr) << level;
        render->Render();
        // The tap is aimed at the button's world position projected to the screen, so it goes
        // through input handling like a finger, not straight to Select.
        Tap(ScreenOf(b->transform()->position()));
    }
    /// Taps a level and plays until its dialog stands open.
    void OpenDialog(int level) {
        TapLevel(level);
        ASSERT_TRUE(engine.RunUntil([this] { return DialogShown(); }, 120)) << level;
        // The dialog is active before it has finished opening, hence the extra frames.
        engine.RunFrames(40);
    }
    void Back() {
        Input::InjectBack();
        engine.Frame();
    }
    void UntilDialogCloses() { ASSERT_TRUE(engine.RunUntil([this] { return !DialogShown(); }, 120)); }
};

TEST_F(MapDialogTest, ATapOpensTheDialogOfThatLevelWithItsStarsAndTwoDifferentOffers) {
    // Stars for levels 1 to 4, so level 2 has two and only the first two of the three star icons
    // may show.
    Progress(5, {3, 2, 0, 1});
    Load();
    OpenDialog(2);
    EXPECT_EQ(map->LevelText->text, "Level 2");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(map->HighestStars[i]->activeSelf(), i < 2) << i;
    EXPECT_EQ(ProgressStore::Shared().GetInt("LastVisitedLevel", -1), 2);
    EXPECT_EQ(LevelSelectController::LastVisit, 2);
    EXPECT_NE(map->Item1.booster, map->Item2.booster);
    // An offer's booster is an index from 0 to 3 that picks its price and its icon, so all three
    // have to agree.
    for (const MapBoosterOffer* offer : {&map->Item1, &map->Item2}) {
        EXPECT_GE(offer->booster, 0);
        EXPECT_LT(offer->booster, 4);
        EXPECT_EQ(offer->price->text, std::to_string(CoinManager::PriceOf(offer->booster)));
        EXPECT_EQ(offer->icon->spriteName(), map->helps[offer->booster]);
    }
    EXPECT_EQ(map->PlayDialogRemailCoinText->text, std::to_string(CoinManager::Balance()));
    EXPECT_FALSE(LevelSelectController::NeedUpdateTouchInput) << "the map does not scroll under the dialog";
    EXPECT_EQ(LevelSelectController::CurrentID, 2);
}

TEST_F(MapDialogTest, ALockedLevelAndATapDuringARelayOpenNothing) {
    Progress(3);
    Load();
    TapLevel(5);
    engine.RunFrames(60);
    EXPECT_FALSE(DialogShown());
    LevelSelectController::FinishedSetup = false;  // as while the blocks are re-laid
    SelectLevel* two = ButtonOf(2);
    ASSERT_NE(two, nullptr);
    // Called directly, without frames between, so that FinishedSetup is false just for this call.
    // The flag is true again during the 60 frames, in which a wrongly queued request would have
    // opened the dialog.
    two->Select();
    LevelSelectController::FinishedSetup = true;
    engine.RunFrames(60);
    EXPECT_FALSE(DialogShown());
    EXPECT_FALSE(LevelSelectController::needShowPlayDialog);
}

TEST_F(MapDialogTest, ADragThatStartsOnALevelScrollsWithoutOpeningIt) {
    Progress(12);
    // Opens the map at level 6, so that its button is on the screen.
    LevelSelectController::LastVisit = 6;
    Load();
    SelectLevel* b = ButtonOf(6);
    ASSERT_NE(b, nullptr);
    render->Render();
    const Vector2 from = ScreenOf(b->transform()->position());
    const float camera = Camera::main()->transform()->position().y;
    Input::InjectPress(from);
    engine.Frame();
    // The map follows the finger, so the button stays under it all the way.
    for (int i = 1; i <= 6; ++i) {
        // Six moves of 15 pixels downwards, 90 in all. On a screen 960 high, at ten units a
        // screen, that is about 0.94 units, which clears the 0.5 asked for below.
        Input::InjectMove(from - Vector2{0, 15.0f * static_cast<float>(i)});
        engine.Frame();
    }
    Input::InjectRelease(from - Vector2{0, 90});
    engine.Frame();
    engine.RunFrames(60);
    EXPECT_GT(Camera::main()->transform()->position().y, camera + 0.5f) << "the map scrolled";
    EXPECT_FALSE(DialogShown());
    EXPECT_FALSE(LevelSelectController::needShowPlayDialog);
    TapLevel(6);
    EXPECT_TRUE(engine.RunUntil([this] { return DialogShown(); }, 120)) << "a tap still opens it";
}

TEST_F(MapDialogTest, PlayStartsTheQueuedLevelThroughTheTransitionScene) {
    Progress(3);
    MapData level;
    level.moves = 10;
    // An entry here is enough for level 2 to count as having a level; without one Play would stay
    // on the map.
    GlobalData::PreloadedMapData[2] = level;
    // Set to what Play must change: the mode to PUZZLE_MODE and the flag below to false, which
    // lets the free coins open themselves again.
    GlobalData::gameMode = GlobalData::GameMode::ENDLESS_MODE;
    LevelSelectController::AutoShowFreeCoinDone = true;
    Load();
    OpenDialog(2);
    map->PlayGame();
    EXPECT_FALSE(map->PlayButton->interactable());
    // The transition scene is empty here and does not move on, so the level's scene is checked by
    // NextSceneName.
    ASSERT_TRUE(engine.RunUntil([this] { return engine.scenes().activeSceneName() != "LevelSelect"; }, 120));
    EXPECT_EQ(engine.scenes().activeSceneName(), LoadingSceneController::kSceneName);
    EXPECT_EQ(LoadingSceneController::NextSceneName, "GameScene");
    EXPECT_TRUE(LoadingSceneController::NeedGraphic);
    EXPECT_EQ(GlobalData::GetCurrentLevel(), 2);
    EXPECT_EQ(GlobalData::gameMode, GlobalData::GameMode::PUZZLE_MODE);
    EXPECT_FALSE(LevelSelectController::AutoShowFreeCoinDone);
}

TEST_F(MapDialogTest, PlayOnALevelWithoutAFileLogsAndKeepsTheDialog) {
    Progress(250);
    LevelSelectController::LastVisit = 250;
    Load();
    OpenDialog(250);
    map->PlayGame();
    engine.RunFrames(60);
    EXPECT_EQ(engine.scenes().activeSceneName(), "LevelSelect");
    EXPECT_TRUE(DialogShown());
    EXPECT_TRUE(map->PlayButton->interactable()) << "another try, or the close button";
    EXPECT_TRUE(Log::Contains("level 250 has no level file"));
}

TEST_F(MapDialogTest, ClosingTheDialogGivesTheMapBackAndDrawsNewOffersNextTime) {
    Progress(3);
    Load();
    OpenDialog(1);
    map->ClosePlayDialog();
    EXPECT_TRUE(map->NeedUpdateBoosterItem);
    UntilDialogCloses();
    EXPECT_TRUE(LevelSelectController::NeedUpdateTouchInput);
}

TEST_F(MapDialogTest, AWarningOverTheDialogTakesItsPlaceAndGivesItBack) {
    Load();
    OpenDialog(1);
    Store().Warning();
    engine.RunFrames(70);
    EXPECT_TRUE(Store().NotEnoughPopup->activeSelf());
    EXPECT_FALSE(DialogShown());
    // The store remembers what the warning covered; CloseWarning goes by it, here back to the
    // dialog and in the next test back to the store.
    EXPECT_EQ(Store().IndexPopup, CartController::PopupIndex::StartFromLevelSelect);
    EXPECT_EQ(StorePhase::Last(), Configurations::WARNING);
    Store().CloseWarning();
    ASSERT_TRUE(engine.RunUntil([this] { return !StoreShown(); }, 120));
    EXPECT_TRUE(DialogShown());
    EXPECT_EQ(StorePhase::Last(), Configurations::SHOPPING);
}

TEST_F(MapDialogTest, AWarningOverTheStoreGoesBackToTheStore) {
    Load();
    Store().OpenStorePopup();
    engine.RunFrames(40);
    Store().Warning();
    engine.RunFrames(70);
    // Same warning, other origin: here it was raised over the open store, so closing it must bring
    // StorePopup back and no dialog.
    EXPECT_EQ(Store().IndexPopup, CartController::PopupIndex::StartFromStorePopupInLevelSelect);
    EXPECT_FALSE(Store().StorePopup->activeSelf());
    Store().CloseWarning();
    engine.RunFrames(70);
    EXPECT_TRUE(StoreShown());
    EXPECT_TRUE(Store().StorePopup->activeSelf());
    EXPECT_FALSE(DialogShown());
}

TEST_F(MapDialogTest, AnOfferTooDearOpensTheCoinPacksWhichCloseToTheDialog) {
    Settings::SetInt(CoinManager::KEY_COIN, 0);
    Load();
    OpenDialog(1);
    map->Item1_ShowBuyBoosterPopup();
    engine.RunFrames(70);
    EXPECT_TRUE(Store().BuyCoinPopup->activeSelf());
    EXPECT_TRUE(DialogShown()) << "the coin packs stand over the dialog";
    Store().CloseBuyCoinsPopup();
    ASSERT_TRUE(engine.RunUntil([this] { return !StoreShown(); }, 120)) << "the map's store closes, not to the store";
    EXPECT_TRUE(DialogShown());
}

TEST_F(MapDialogTest, AnOfferBoughtTakesItsPriceAndShowsTheNewBalance) {
    Settings::SetInt(CoinManager::KEY_COIN, 500);
    Load();
    OpenDialog(1);
    const int item = map->Item2.booster;
    // The stock is read first and compared by difference. The balance of 500 has to cover
    // whichever booster is drawn.
    const int before = Settings::GetInt(CoinManager::KEYITEM[item], 0);
    map->Item2_ShowBuyBoosterPopup();
    engine.Frame();
    EXPECT_EQ(CoinManager::Balance(), 500 - CoinManager::PriceOf(item));
    EXPECT_EQ(Settings::GetInt(CoinManager::KEYITEM[item], 0), before + 1);
    EXPECT_EQ(map->PlayDialogRemailCoinText->text, std::to_string(CoinManager::Balance()));
}

TEST(MapQueuedDialog, TheQueuedLevelIsCappedAtTheLastWithItsStoredStars) {
    // Runs without the fixture, so it makes its own scratch folder. The variable has to point
    // there before ResetShared, so that the shared store is opened anew in it.
    ScopedTempDir folder;
    ScopedEnv data{"BUBBLE_DATA_DIR", folder.path()};
    ProgressStore::ResetShared();
    LevelSelectController::ResetStatics();
    ProgressStore::Shared().SetInt(LevelProgress::StarKey(300), 2);
    ProgressStore::Shared().SetInt(LevelProgress::StarKey(42), 3);
    // Level asked for, level queued, stars queued. 43 has no stored stars and gives 0; 301 is past
    // the last level, so it becomes 300 and shows the stars of 300.
    const int cases[][3] = {{42, 42, 3}, {43, 43, 0}, {300, 300, 2}, {301, 300, 2}};
    for (const auto& c : cases) {
        LevelSelectController::needShowPlayDialog = false;
        LevelSelectController::ShowPlayDialog(c[0]);
        EXPECT_TRUE(LevelSelectController::needShowPlayDialog) << c[0];
        EXPECT_EQ(LevelSelectController::QueuedLevel, c[1]) << c[0];
        EXPECT_EQ(LevelSelectController::QueuedStar, c[2]) << c[0];
    }
    LevelSelectController::ResetStatics();
    // Dropped while the scratch folder still exists, so later tests do not meet a store in a
    // folder that is gone.
    ProgressStore::ResetShared();
}

// The back key, first rule that applies.
enum class Open { Nothing, AdsPanel, Dialog, StorePopup, FreeCoins };

struct BackCase {
    const char* what;
    Open open;
    const char* expectScene;
};

class MapBackKeyTest : public MapDialogTest, public ::testing::WithParamInterface<BackCase> {
protected:
    LevelAdsController* Ads() const {
        // The true includes inactive children, as the panel's component may be hidden while it is
        // closed.
        return map->levelAdsController->GetComponentInChildren<LevelAdsController>(true);
    }
    void OpenThing(Open open) {
        switch (open) {
            case Open::Nothing: break;
            case Open::AdsPanel:
                OpenDialog(1);  // the panel stands over the dialog and goes first
                Ads()->PopupLevelAds();
                ASSERT_TRUE(Ads()->levelAds->activeSelf());
                break;
            case Open::Dialog: OpenDialog(1); break;
            case Open::StorePopup:
                Store().OpenStorePopup();
                engine.RunFrames(40);
                break;
            case Open::FreeCoins:
                OpenDialog(1);
                map->OpenFreeCoinsFromDialog();
                // Long enough for the dialog to give way to the free coins, or the back press
                // would come while they are on their way.
                engine.RunFrames(80);
                break;
        }
    }
};

TEST_P(MapBackKeyTest, TheBackKeyClosesWhatIsOpenOrGoesHome) {
    const BackCase& c = GetParam();
    Load();
    OpenThing(c.open);
    Back();
    engine.RunFrames(90);
    EXPECT_EQ(engine.scenes().activeSceneName(), c.expectScene);
    // Leaving the map destroys its objects, and map still points to them, so nothing after this
    // may run in that case.
    if (std::string(c.expectScene) == "HomeScene") return;
    EXPECT_FALSE(LevelAdsController::isPopupLevelAds);
    EXPECT_FALSE(Ads()->levelAds->activeSelf());
    switch (c.open) {
        case Open::AdsPanel: EXPECT_TRUE(DialogShown()) << "only the panel closed"; break;
        case Open::Dialog: EXPECT_FALSE(DialogShown()); break;
        case Open::StorePopup: EXPECT_FALSE(StoreShown()); break;
        case Open::FreeCoins:
            EXPECT_FALSE(StoreShown());
            EXPECT_TRUE(DialogShown()) << "the free coins lead back to the dialog";
            break;
        case Open::Nothing: break;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, MapBackKeyTest,
                         ::testing::Values(BackCase{"nothing open", Open::Nothing, "HomeScene"},
                                           BackCase{"level ads panel", Open::AdsPanel, "LevelSelect"},
                                           BackCase{"play dialog", Open::Dialog, "LevelSelect"},
                                           BackCase{"store popup", Open::StorePopup, "LevelSelect"},
                                           BackCase{"free coins from the dialog", Open::FreeCoins, "LevelSelect"}),
                         [](const auto& info) { return CaseName(info.param.what); });

TEST_F(MapDialogTest, TheBackButtonGoesHomeAfterItsEffect) {
    Load();
    map->BackToHomeScene();
    // 10 frames are about 0.17 s, still before the change; with the 20 below it is 0.5 s.
    engine.RunFrames(10);
    EXPECT_EQ(engine.scenes().activeSceneName(), "LevelSelect") << "not before 0.3 s";
    engine.RunFrames(20);
    EXPECT_EQ(engine.scenes().activeSceneName(), "HomeScene");
}

TEST_F(MapDialogTest, FreeCoinsOpenThemselvesAtAMapEntryWhenTheCountIsDue) {
    promotion.freeCoins = true;
    LevelSelectController::Count = 5;
    Load();
    EXPECT_TRUE(LevelSelectController::AutoShowFreeCoinDone);
    EXPECT_TRUE(StoreShown());
    // 3 stands for free coins the map opened on entry, against 4 where they took the place of a
    // dialog, as in the due cases below.
    EXPECT_EQ(Store().popupidx, 3);
    EXPECT_TRUE(Store().GetFreeCoinPopup->activeSelf());
}

struct DueCase {
    const char* what;
    int count;
    bool autoShownBefore;
    bool expectFreeCoins;
};

class MapFreeCoinsDueTest : public MapDialogTest, public ::testing::WithParamInterface<DueCase> {};

TEST_P(MapFreeCoinsDueTest, ADueDialogGivesWayToTheFreeCoinsOnceAndComesBackWithItsOffers) {
    const DueCase& c = GetParam();
    Progress(3);
    LevelSelectController::Count = c.count;
    LevelSelectController::NewUnlockedLevel = -1;
    Load();
    // Offers come true only now, so the map's entry did not open them on its own.
    promotion.freeCoins = true;
    // Set after Load, so nothing the entry does to it reaches the tap.
    LevelSelectController::AutoShowFreeCoinDone = c.autoShownBefore;
    TapLevel(2);
    engine.RunFrames(60);
    EXPECT_EQ(StoreShown(), c.expectFreeCoins);
    EXPECT_EQ(DialogShown(), !c.expectFreeCoins);
    if (!c.expectFreeCoins) return;
    EXPECT_EQ(Store().popupidx, 4);
    // Drawn before the free coins took over. They must be the same afterwards, unlike after
    // ClosePlayDialog, which asks for new ones.
    const int a = map->Item1.booster, b = map->Item2.booster;
    Store().CloseFreeCoinPopup();
    ASSERT_TRUE(engine.RunUntil([this] { return DialogShown(); }, 120));
    EXPECT_FALSE(StoreShown());
    EXPECT_EQ(map->LevelText->text, "Level 2");
    EXPECT_EQ(map->Item1.booster, a);
    EXPECT_EQ(map->Item2.booster, b);
}

// Due means a multiple of five other than 0 while the flag is down: 5 and 10 pass, 6 and 0 do not,
// nor does 5 with the flag up.
INSTANTIATE_TEST_SUITE_P(Cases, MapFreeCoinsDueTest,
                         ::testing::Values(DueCase{"fifth return", 5, false, true},
                                           DueCase{"tenth return", 10, false, true},
                                           DueCase{"already opened since the last level", 5, true, false},
                                           DueCase{"not a multiple", 6, false, false},
                                           DueCase{"no return yet", 0, false, false}),
                         [](const auto& info) { return CaseName(info.param.what); });

}  // namespace
