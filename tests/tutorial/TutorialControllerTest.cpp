/*
 * Drives the tutorial controller inside a small play, without the full game scene. Steps are built
 * by hand and put in the controller's list, or in the global list that the play hands over at its
 * start; ShowTutorial then picks those for a level and a moment. A shown step locks shooting for a
 * short time, then waits for a click, a swap, a purchase, lantern fills or a timeout, and hides
 * when that wait ends. Tests therefore run 60 frames after a show before they act, and meet most
 * conditions by changing the wait fields directly.
 */
#include <gtest/gtest.h>

#include "economy/CoinManager.h"
#include "gameplay/PlayFixture.h"
#include "platform/ui/Text.h"
#include "powerups/BoosterManager.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialWorld.h"

namespace {

// Builds the smallest step that can match: the running level number is turned into the world and
// stage by which the list is keyed. Tests set the fill flags or the booster name on the result.
TutorialItem Step(int level, TutorialAppear appear, DismissMethod dismiss, const char* text) {
    TutorialItem item;
    item.world = TutorialWorld::Of(level).world;
    item.level = TutorialWorld::Of(level).stage;
    item.tutorialAppear = appear;
    item.dismissMethod = dismiss;
    item.text = text;
    item.yloc = -1;
    return item;
}

class TutorialControllerTest : public PlayFixture {
protected:
    // The base set-up has to run first, because it provides the play controller c that is wired in
    // here. The controller and the play point at each other: the tutorial locks shooting through
    // _gamePlayController, and the play reaches the tutorial through its tutorial field.
    void SetUp() override {
        PlayFixture::SetUp();
        GameObject* root = GameObject::Create("TutorialController");
        GameObject::Create("Cat", &root->transform());
        t = root->AddComponent<TutorialController>();
        t->_gamePlayController = c;
        GameObject* holder = GameObject::Create("TutorialHelp");
        GameObject* help = GameObject::Create("HelpContent", &holder->transform());
        t->txt = help->AddComponent<Text>();
        t->helpContent = help;
        t->arrow = GameObject::Create("Arrow", &holder->transform());
        // The help starts hidden, so Shown() can only become true through a step.
        help->SetActive(false);
        t->arrow.get()->SetActive(false);
        c->tutorial = t;
    }
    void TearDown() override {
        // The list is global and would otherwise carry its steps into the next test.
        GlobalData::lstTutorial.clear();
        PlayFixture::TearDown();
    }
    bool Shown() const { return t->helpContent.get()->activeSelf(); }
    /// Runs frames until the step hides; the number of seconds it took, or -1 past `limit`.
    float SecondsUntilHidden(float limit) {
        // The frame is run before the check, so a step that hides at once gives 1/60 and never 0.
        // That leaves -1 as a clear mark for a step that stayed.
        for (int frame = 1; frame <= static_cast<int>(limit * 60); ++frame) {
            engine.Frame();
            if (!Shown()) return static_cast<float>(frame) / 60;
        }
        return -1;
    }
    TutorialController* t = nullptr;
};

TEST_F(TutorialControllerTest, LevelsMapToWorldAndStage) {
    // Worlds hold ten stages and both numbers start at 1, so the edges are the risky inputs: level
    // 10 is still world 1, stage 10, and level 11 opens world 2 at stage 1.
    const int cases[][3] = {{1, 1, 1}, {10, 1, 10}, {11, 2, 1}, {20, 2, 10}, {300, 30, 10}};
    for (const auto& [level, world, stage] : cases) {
        EXPECT_EQ(TutorialWorld::Of(level).world, world) << level;
        EXPECT_EQ(TutorialWorld::Of(level).stage, stage) << level;
    }
}

TEST_F(TutorialControllerTest, AfterReadyGoStepShowsWhenPlayBeginsWithItsText) {
    // The play hands the loaded list to the tutorial when it starts.
    GlobalData::lstTutorial = {Step(1, TutorialAppear::afterFirstThrow, DismissMethod::afterClick, "tutorial_1_1_2"),
                               Step(1, TutorialAppear::afterReadyGo, DismissMethod::afterClick, "tutorial_1_1_1"),
                               Step(2, TutorialAppear::afterReadyGo, DismissMethod::afterClick, "tutorial_1_2_2")};
    c->StartGame();
    // Only the second entry fits both level and moment. The first waits for a throw and the third
    // belongs to level 2, so showing either would give a different text.
    ASSERT_TRUE(engine.RunUntil([this] { return c->gameStarted; }, 600));
    EXPECT_TRUE(Shown());
    EXPECT_EQ(t->txt->text, "Tab where you want to throw!");
    EXPECT_TRUE(t->isWaitingClick);
}

TEST_F(TutorialControllerTest, EachDismissMethodHidesTheStepWhenItsConditionIsMet) {
    struct Case {
        DismissMethod method;
        std::function<void(TutorialController&)> act;  // what the player does, or nothing
        // Both bounds count from the show, including the second that passes before the player
        // acts. An answered step thus has 0.05 s, or three frames, to hide.
        float hiddenBy;                              // seconds after the show, at the latest
        float notBefore;
        int waitDone;
    };
    const Case cases[] = {
        {DismissMethod::afterFiveSecond, nullptr, 6.9f, 6.0f, TutorialController::DONE_TIME},
        {DismissMethod::eitherFiveSecondOrClick, nullptr, 6.9f, 6.0f, TutorialController::DONE_TIME},
        {DismissMethod::eitherFiveSecondOrClick, [](TutorialController& x) { x.isWaitingClick = false; }, 1.05f, 0.8f,
         TutorialController::DONE_CLICK},
        {DismissMethod::afterClick, [](TutorialController& x) { x.isWaitingClick = false; }, 1.05f, 0.8f,
         TutorialController::DONE_CLICK},
        {DismissMethod::swapClick, [](TutorialController& x) { x.isWaitingSwap = false; }, 1.05f, 0.8f,
         TutorialController::DONE_SWAP},
        {DismissMethod::laternToFill, [](TutorialController& x) { x.FillLantern -= 1; }, 1.05f, 0.8f,
         TutorialController::DONE_LANTERN},
        {DismissMethod::buySomething, [](TutorialController& x) { x.isWaitingCoin = false; }, 1.05f, 0.8f,
         TutorialController::DONE_COIN},
    };
    // One play serves all cases, so every step must leave the waits clean enough for the next to
    // start.
    StartAndPlay();
    for (const Case& k : cases) {
        SCOPED_TRACE(static_cast<int>(k.method));
        TutorialItem step = Step(1, TutorialAppear::afterFirstThrow, k.method, "tutorial_1_1_2");
        // The lantern case needs a granted fill to wait for: one fill flag makes FillLantern 1,
        // and the single decrement in its action brings it to 0. The other cases end by their own
        // conditions.
        step.fillBomb = true;
        t->list = {step};
        t->ShowTutorial(1, TutorialAppear::afterFirstThrow);
        ASSERT_TRUE(Shown());
        EXPECT_TRUE(c->isShooting);  // held while it shows
        if (k.act) {
            engine.RunFrames(60);  // the lock ends first: a condition met during it is kept
            k.act(*t);
        }
        const float hidden = SecondsUntilHidden(8);
        // Adds back the 60 frames already run for cases with an action. A step hidden two frames
        // after the action gives 1 + 2/60, about 1.03 s.
        const float since = (k.act ? 1.0f : 0.0f) + hidden;
        EXPECT_GT(hidden, 0);
        EXPECT_LE(since, k.hiddenBy);
        EXPECT_GE(since, k.notBefore);
        EXPECT_EQ(t->waitDone, k.waitDone);
        // The click wait must be gone whichever way the step ended; after a timeout a leftover
        // wait would go on holding the play.
        EXPECT_FALSE(t->isWaitingClick);
    }
}

TEST_F(TutorialControllerTest, ALanternStepStaysUntilEveryGrantedFillIsUsed) {
    StartAndPlay();
    TutorialItem step = Step(1, TutorialAppear::afterFirstThrow, DismissMethod::laternToFill, "tutorial_1_10_1");
    // Two flags grant two fills, so the step counts down from 2. After the first use a whole
    // second passes with the step still up, which shows that it waits for zero and not for just
    // any use.
    step.fillBomb = step.fillSnake = true;
    t->list = {step};
    t->ShowTutorial(1, TutorialAppear::afterFirstThrow);
    EXPECT_EQ(t->FillLantern, 2);
    engine.RunFrames(60);
    t->FillLantern -= 1;
    engine.RunFrames(60);
    EXPECT_TRUE(Shown());
    t->FillLantern -= 1;
    engine.RunFrames(3);
    EXPECT_FALSE(Shown());
}

TEST_F(TutorialControllerTest, ATapWhileAStepWaitsOnlyDismissesItAndTheNextTapAims) {
    StartAndPlay();
    t->list = {Step(1, TutorialAppear::afterFirstThrow, DismissMethod::afterClick, "tutorial_1_1_2")};
    t->ShowTutorial(1, TutorialAppear::afterFirstThrow);
    engine.RunFrames(60);
    // The count is compared before and after, so the test proves both halves: the first tap is
    // consumed by the step, and the second reaches the launcher without any further unlocking.
    const int shots = c->SHOOT_COUNT;
    Tap({0, 1, 0});
    engine.RunFrames(3);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(c->SHOOT_COUNT, shots);  // the tap was the step's
    Tap({0, 1, 0});
    EXPECT_EQ(c->SHOOT_COUNT, shots + 1);
}

struct HeldShot {
    DismissMethod method;
    // A plain function pointer, so the cases can only use lambdas without captures. It takes the
    // interface, since the wait fields are all it has to touch.
    void (*end)(ITutorialController&);  // what the player does to end the wait
};

// One play per case: the fixture level ends at its first shot, and that shot raises the
// first-throw moment, which clears every wait.
class TutorialHeldShotTest : public TutorialControllerTest, public ::testing::WithParamInterface<HeldShot> {};

TEST_P(TutorialHeldShotTest, ShotsAndPauseAreRefusedWhileTheStepWaitsAndAllowedAfter) {
    StartAndPlay();
    TutorialItem step = Step(1, TutorialAppear::afterReadyGo, GetParam().method, "tutorial_1_1_2");
    // Gives the lantern case one fill to wait for, which its action then uses up.
    step.fillHorz = true;
    t->list = {step};
    t->ShowTutorial(1, TutorialAppear::afterReadyGo);
    engine.RunFrames(60);  // past the lock of the show
    // Makes sure the lock is over before the tap. Otherwise the refused shot would prove the lock
    // and say nothing about the wait.
    ASSERT_FALSE(c->isShooting);
    Tap({0, 1, 0});
    EXPECT_EQ(c->SHOOT_COUNT, 0);
    EXPECT_TRUE(t->HoldsPause());
    EXPECT_TRUE(Shown());
    GetParam().end(*t);
    engine.RunFrames(3);
    EXPECT_FALSE(t->HoldsPause());
    EXPECT_FALSE(Shown());
    Tap({0, 1, 0});
    EXPECT_EQ(c->SHOOT_COUNT, 1);
}

INSTANTIATE_TEST_SUITE_P(Waits, TutorialHeldShotTest,
                         ::testing::Values(HeldShot{DismissMethod::swapClick, [](ITutorialController& x) { x.isWaitingSwap = false; }},
                                           HeldShot{DismissMethod::laternToFill, [](ITutorialController& x) { x.FillLantern -= 1; }},
                                           HeldShot{DismissMethod::buySomething, [](ITutorialController& x) { x.isWaitingCoin = false; }}));

TEST_F(TutorialControllerTest, ATimedStepHoldsThePauseUntilItsTimeRunsOut) {
    StartAndPlay();
    t->list = {Step(1, TutorialAppear::afterReadyGo, DismissMethod::afterFiveSecond, "tutorial_1_1_2")};
    t->ShowTutorial(1, TutorialAppear::afterReadyGo);
    // The checks at 5 and 7 seconds lie on either side of the time at which a timed step ends,
    // which is between 6.0 and 6.9 seconds after the show.
    engine.RunFrames(5 * 60);
    EXPECT_TRUE(t->HoldsPause());
    engine.RunFrames(2 * 60);
    EXPECT_FALSE(t->HoldsPause());
    EXPECT_FALSE(Shown());
}

TEST_F(TutorialControllerTest, AShowWithoutMatchingStepsStillClearsEveryWait) {
    StartAndPlay();
    t->isWaitingClick = t->isWaitingSwap = t->isWaitingCoin = true;
    t->FillLantern = 3;
    // No step is listed for this level and moment, so nothing is shown. The waits must be reset
    // before the search for steps or regardless of its result, or an old wait would block the play
    // with no step on screen to answer.
    t->ShowTutorial(4, TutorialAppear::laternIsFull);
    EXPECT_FALSE(t->isWaitingClick || t->isWaitingSwap || t->isWaitingCoin);
    EXPECT_EQ(t->FillLantern, 0);
}

TEST_F(TutorialControllerTest, IntroducedBoosterIsGivenOnceAlsoAfterARestart) {
    struct Case {
        const char* sui;
        const char* key;
        const char* flag;
    };
    const Case cases[] = {{"RainbowBubble", "rainbow", CoinManager::PROMOTION_RAINBOW},
                          {"PrecisionReticle", "superaim", CoinManager::PROMOTION_SUPERAIM},
                          {"BubbleQueue", "superswap", CoinManager::PROMOTION_SUPERSWAP},
                          {"DragonBubble", "dragonegg", CoinManager::PROMOTION_DRAGONEGG}};
    GameObject* barObject = GameObject::Create("Bar");
    auto* bar = barObject->AddComponent<BoosterManager>();
    t->booster = bar;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.sui);
        Settings::SetInt(k.key, 2);
        TutorialItem step = Step(12, TutorialAppear::afterReadyGo, DismissMethod::afterClick, "tutorial_2_2_1");
        step.sui = k.sui;
        t->list = {step};
        // The booster starts at 2 and is offered three times. The first show raises it to 3 and
        // sets the flag; the later ones must find the flag and add nothing. This test makes no
        // save call, so the count and the flag have to survive the reset by themselves.
        for (int play = 0; play < 3; ++play) {
            t->ShowTutorial(12, TutorialAppear::afterReadyGo);
            // A new program on the same data folder reads what the last one stored.
            Settings::Reset();
        }
        EXPECT_EQ(Settings::GetInt(k.key), 3);
        EXPECT_EQ(Settings::GetInt(k.flag), 1);
    }
}

}  // namespace
