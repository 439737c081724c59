#include <functional>
#include <ostream>
#include <string>

#include "economy/CoinManager.h"
#include "gameplay/IBottle.h"
#include "gameplay/LanternKinds.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/input/Input.h"
#include "scenes/game/GameSceneFixture.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialWorld.h"

namespace {

constexpr int kLevel = 7;  // the fixture's level

TutorialItem SceneStep(DismissMethod dismiss) {
    TutorialItem item;
    item.world = TutorialWorld::Of(kLevel).world;
    item.level = TutorialWorld::Of(kLevel).stage;
    item.tutorialAppear = TutorialAppear::afterReadyGo;
    item.dismissMethod = dismiss;
    item.text = "tutorial_1_7_1";
    item.yloc = -1.8f;
    return item;
}

/// The game scene over the fixture level with lanterns in play and a tutorial step shown when
/// play begins; the player acts only through touches on the screen.
class TutorialSceneTest : public GameSceneFixture {
public:
    void SetUp() override {
        GameSceneFixture::SetUp();
        MapData map = SmallLevel();
        map.bombFill = map.horzFill = map.snakeFill = map.fireFill = 0.25f;
        GlobalData::PreloadedMapData[kLevel] = map;
    }
    void TearDown() override {
        GlobalData::lstTutorial.clear();
        GameSceneFixture::TearDown();
    }

    static TutorialController* Tutorial() { return TutorialController::instance; }
    bool StepShown() const {
        const TutorialController* t = Tutorial();
        return t && t->helpContent && t->helpContent->activeSelf();
    }
    /// Asks for the pause by the back key, which is no touch a step could take; true when the
    /// pause came (it is then closed again).
    bool AskPause() {
        Input::InjectBack();
        engine.RunFrames(40);
        const bool paused = c->gamePaused;
        if (paused) {
            Input::InjectBack();
            engine.RunFrames(60);
        }
        return paused;
    }
    void TapLantern(int type) {
        render->Render();
        Tap(c->bottles->Button(type)->transform().position().xy());
    }
    void TapSwap() { Tap(Screen(c->swapBubbleArea->transform()->position())); }
    void TapField() { Tap(Screen(AimStart())); }
    static int Red() { return LanternKinds::ByColour(BubbleId::Red)->type; }
    /// Opens the buy popup of the empty red lantern by a tap on it.
    void OpenRedFill() {
        TapLantern(Red());
        ASSERT_TRUE(UntilOpen(Store()->BuyBoosterPopup));
    }
    void TapInPopup(const std::string& button) {
        TapChild(Store()->BuyBoosterPopup, button);
        ASSERT_TRUE(UntilStoreCloses());
    }
    void AskForARedFill() {
        OpenRedFill();
        TapInPopup("Close");
    }
    void WaitOut() { engine.RunFrames(7 * 60); }
};

struct PauseCase {
    const char* name;
    DismissMethod method;
    std::function<void(TutorialSceneTest&)> act;  // what the player does to end the wait
};

void PrintTo(const PauseCase& c, std::ostream* os) { *os << c.name; }

class TutorialScenePauseTest : public TutorialSceneTest, public ::testing::WithParamInterface<PauseCase> {};

TEST_P(TutorialScenePauseTest, PauseIsRefusedWhileTheStepWaitsAndWorksOnceTheStepIsDone) {
    GlobalData::lstTutorial = {SceneStep(GetParam().method)};
    Load(540, 960);
    ASSERT_TRUE(StepShown());
    engine.RunFrames(60);  // past the lock of the show
    EXPECT_FALSE(AskPause());
    EXPECT_TRUE(StepShown());
    GetParam().act(*this);
    engine.RunFrames(40);
    EXPECT_FALSE(StepShown());
    EXPECT_FALSE(Tutorial()->HoldsPause());
    EXPECT_TRUE(AskPause());
}

INSTANTIATE_TEST_SUITE_P(
    Waits, TutorialScenePauseTest,
    ::testing::Values(PauseCase{"tap", DismissMethod::afterClick, [](TutorialSceneTest& s) { s.TapField(); }},
                      PauseCase{"time", DismissMethod::afterFiveSecond, [](TutorialSceneTest& s) { s.WaitOut(); }},
                      PauseCase{"swap", DismissMethod::swapClick, [](TutorialSceneTest& s) { s.TapSwap(); }},
                      PauseCase{"coin", DismissMethod::buySomething, [](TutorialSceneTest& s) { s.AskForARedFill(); }}),
    [](const ::testing::TestParamInfo<PauseCase>& info) { return std::string(info.param.name); });

TEST_F(TutorialSceneTest, TheCoinGiftOfABuyingStepComesOnceAlsoAfterARestart) {
    GlobalData::lstTutorial = {SceneStep(DismissMethod::buySomething)};
    CoinManager::SetBalance(0);
    const int price = CoinManager::PriceOf(LanternKinds::ByType(Red())->storeItem);
    ASSERT_GT(price, 0);
    for (int run = 0; run < 3; ++run) {
        SCOPED_TRACE(run);
        Load(540, 960);
        ASSERT_TRUE(StepShown());
        engine.RunFrames(60);
        OpenRedFill();
        EXPECT_EQ(CoinManager::Balance(), run == 0 ? price : 0);
        EXPECT_EQ(Settings::GetInt(CoinManager::PROMOTION, 0), 1);
        if (run == 0) {
            TapInPopup("Buy");  // the gift pays the fill
            EXPECT_NEAR(c->bottles->Fill(Red()), LanternKinds::FULL, 0.01f);
        } else {
            TapInPopup("Close");
        }
        engine.RunFrames(10);
        EXPECT_FALSE(StepShown());
        EXPECT_EQ(CoinManager::Balance(), 0);
        // A new program on the same data folder reads what the last one stored.
        Settings::Save();
        Settings::Reset();
    }
}

}  // namespace
