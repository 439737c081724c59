#include <cmath>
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
#include "powerups/Bottle.h"
#include "scenes/game/GameSceneTutorial.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialWorld.h"
#include "tutorial/TutorialStatics.h"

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
        ForgetTutorialMarks(false);
    }
    void TearDown() override {
        ForgetTutorialMarks(true);
        GameSceneFixture::TearDown();
    }

    static TutorialController* Tutorial() { return TutorialController::instance; }
    bool CardShown() const {
        const TutorialController* t = Tutorial();
        return t && t->tutorial && t->tutorial->activeSelf();
    }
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
    /// A level whose first shots match nothing, so the play goes on after them.
    static void UseUnmatchedLevel() {
        MapData map = SmallLevel();
        map.forcedSecondBubble = BubbleId::Blue;
        map.bubbleData.clear();
        for (int y = 3; y <= 4; ++y)
            for (int x = 0; x < 12; ++x)
                map.bubbleData.push_back({x, y, (x + y) % 2 ? BubbleId::Yellow : BubbleId::Green,
                                          x == 5 && y == 3 ? BubbleSubtype::Kit : BubbleSubtype::None, -1});
        GlobalData::PreloadedMapData[kLevel] = map;
    }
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
    /// Frames until `shown` holds, up to `limit`; -1 when it never does.
    int FramesUntil(const std::function<bool()>& shown, int limit) {
        for (int frame = 0; frame <= limit; ++frame) {
            if (shown()) return frame;
            engine.Frame();
        }
        return -1;
    }
    /// Fills the red lantern, taps it and lets the charged bubble settle in the launcher.
    void UseRedLantern() {
        c->UpdateBottleStatus(BubbleId::Red, true);
        engine.RunFrames(30);
        ASSERT_GE(c->bottles->Fill(Red()), LanternKinds::FULL);
        TapLantern(Red());
        ASSERT_EQ(c->State(), GameplayController::USINGLANTERN);
    }
    /// The level with one full-lantern step that shows the fire card, its red lantern used.
    void PlayToTheFullLanternStep() {
        TutorialItem step = SceneStep(DismissMethod::afterClick);
        step.tutorialAppear = TutorialAppear::laternIsFull;
        step.useArtPrefab = "CardFire";
        GlobalData::lstTutorial = {step};
        Load(540, 960);
        UseRedLantern();
    }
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

TEST_F(TutorialSceneTest, AFirstThrowStepShowsNineTenthsOfASecondAfterTheFirstShotOnly) {
    GlobalData::lstTutorial = {SceneStep(DismissMethod::afterClick)};
    GlobalData::lstTutorial[0].tutorialAppear = TutorialAppear::afterFirstThrow;
    UseUnmatchedLevel();
    Load(540, 960);
    EXPECT_FALSE(StepShown());
    ThrowAt(Loaded() + Vector3{0.5f, 6, 0});
    const int frames = FramesUntil([this] { return StepShown(); }, 120);
    // 0.2 s to the shot, 0.3 s of the throw and 0.6 s after it, at 60 frames a second.
    EXPECT_GE(frames, 63);
    EXPECT_LE(frames, 69);
    engine.RunFrames(60);  // past the lock of the show
    TapField();  // the step's tap
    ASSERT_TRUE(engine.RunUntil([this] { return !StepShown() && !c->isShooting; }, 120));
    engine.RunFrames(60);
    ASSERT_FALSE(c->gameEnded);
    ThrowAt(Loaded() + Vector3{-0.5f, 6, 0});
    EXPECT_EQ(FramesUntil([this] { return StepShown(); }, 120), -1);  // the second throw raises nothing
    EXPECT_EQ(c->SHOOT_COUNT, 2);
}

TEST_F(TutorialSceneTest, ALanternFillStepFillsSilentlyUnlessItHasAPictureCardThenItShowsAndFillsNothing) {
    struct Case {
        const char* art;
        bool filled;
        bool card;
    };
    const Case cases[] = {{"", true, false}, {"CardFire", false, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.art);
        TutorialItem step = SceneStep(DismissMethod::afterClick);
        step.tutorialAppear = TutorialAppear::laternFill;
        step.fillBomb = true;
        step.useArtPrefab = k.art;
        GlobalData::lstTutorial = {step};
        Load(540, 960);
        ThrowAt(Loaded() + Vector3{0.5f, 6, 0});
        engine.RunFrames(90);
        EXPECT_EQ(c->bottles->Fill(Red()) >= LanternKinds::FULL, k.filled);
        EXPECT_EQ(CardShown(), k.card);
        EXPECT_FALSE(StepShown());
    }
}

TEST_F(TutorialSceneTest, AFullLanternStepShowsAfterTheFirstLanternUseOfTheLevelOnly) {
    PlayToTheFullLanternStep();
    const int frames = FramesUntil([this] { return CardShown(); }, 240);
    ASSERT_GT(frames, 0);
    EXPECT_TRUE(Bottle::isShowed);
    EXPECT_EQ(Bottle::lastLevel, kLevel);
    engine.RunFrames(60);
    TapField();
    ASSERT_TRUE(engine.RunUntil([this] { return !CardShown(); }, 120));
    engine.RunFrames(30);
    UseRedLantern();
    EXPECT_EQ(FramesUntil([this] { return CardShown(); }, 240), -1);
}

TEST_F(TutorialSceneTest, TheNextLevelMayShowItsFullLanternStepAgain) {
    PlayToTheFullLanternStep();
    ASSERT_GT(FramesUntil([this] { return CardShown(); }, 240), 0);
    ASSERT_TRUE(Bottle::isShowed);
    GameSceneController::instance->NextLevel();
    // Only the level just shown keeps its step back.
    EXPECT_FALSE(Bottle::isShowed);
    EXPECT_EQ(Bottle::lastLevel, kLevel);
}

TEST_F(TutorialSceneTest, ATextBubbleListedPastTheScreensSideIsMovedInWhole) {
    struct Case {
        int width, height;
        float xloc;
    };
    const Case cases[] = {{540, 960, -3}, {540, 960, 3}, {1080, 2340, -3}, {1080, 2340, 3}, {540, 960, 0.2f}};
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.width) + " " + std::to_string(k.xloc));
        TutorialItem step = SceneStep(DismissMethod::afterClick);
        step.xloc = k.xloc;
        GlobalData::lstTutorial = {step};
        Load(k.width, k.height);
        ASSERT_TRUE(StepShown());
        const Transform& help = Tutorial()->helpContent->transform();
        const float half = GameSceneTutorial::kHelpWidth / 2 * help.lossyScale().x;
        const float left = Camera::main()->ScreenToWorldPoint({0, 0, 0}).x;
        const float right = Camera::main()->ScreenToWorldPoint({static_cast<float>(k.width), 0, 0}).x;
        EXPECT_GE(help.position().x - half, left);
        EXPECT_LE(help.position().x + half, right);
        // A bubble that fits where it is listed stays there.
        if (std::abs(k.xloc) + half < right) {
            EXPECT_FLOAT_EQ(help.position().x, k.xloc);
        }
    }
}

}  // namespace
