/*
 * Takes single shots through the controller: press, drag, release, delayed throw, flight and
 * landing, along with swaps and touches that must do nothing. SetUp has play running and a bubble
 * loaded before each test. The touch helpers inject one event and run one frame, so a test
 * controls exactly when the controller sees it. A release only starts the throw, and the bubble
 * leaves 0.2 s later, which is why tests run about a dozen frames before they look at isShooting.
 * Rare states, such as a deflected bubble at the bottom, are set directly on the controller and
 * the ArrowController statics.
 */
#include "gameplay/IBottle.h"
#include "gameplay/ITutorialController.h"
#include "gameplay/PlayFixture.h"

namespace {

// Needs no behaviour of its own: the test only uses the isWaitingClick flag that comes with the
// interface.
class FakeTutorial : public Behaviour<FakeTutorial, ITutorialController> {};

class ShootingTest : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        StartAndPlay();
        // StartAndPlay can fail without stopping its caller, so this check keeps the tests from
        // using an empty slot.
        ASSERT_TRUE(c->_loadedBubble);
    }
    void Press(Vector3 w) {
        Input::InjectPress(Screen(w));
        engine.Frame();
    }
    void Drag(Vector3 w) {
        Input::InjectMove(Screen(w));
        engine.Frame();
    }
    void Release(Vector3 w) {
        Input::InjectRelease(Screen(w));
        engine.Frame();
    }
};

TEST_F(ShootingTest, ReleaseThrowsTowardTheReleasePointAfterTheThrowDelay) {
    // Kept as a separate reference because the loaded slot is emptied when the shot leaves.
    Ref<Bubble> shot = c->_loadedBubble;
    Press({-2, 0, 0});
    EXPECT_EQ(c->SHOOT_COUNT, 1);
    EXPECT_EQ(c->stateIdx, 1);  // aimed left
    Drag({1, 0, 0});
    EXPECT_EQ(c->stateIdx, 3);
    Release({1, 0, 0});
    EXPECT_TRUE(c->isThrowing);
    // With the frame inside Release this makes 11, just short of the delay. The two frames below
    // pass it.
    engine.RunFrames(10);
    EXPECT_FALSE(c->isShooting);
    engine.RunFrames(2);  // 0.2 s after the release
    EXPECT_TRUE(c->isShooting);
    EXPECT_EQ(c->State(), GameplayController::PLAYING);
    EXPECT_FALSE(c->_loadedBubble);
    EXPECT_NEAR(c->shootDelay, GameplayController::SHOOT_DELAY_TIME, 0.02f);
    ASSERT_TRUE(shot);
    // The direction runs from the loaded slot to the release point, about 75.3 degrees, so the
    // first press on the left has no effect on it.
    const float angle = std::atan2(shot->velocity.y, shot->velocity.x) * 180 / 3.14159265f;
    EXPECT_NEAR(angle, std::atan2(0 - kLoaded.y, 1.0f) * 180 / 3.14159265f, 0.01f);
    EXPECT_NEAR(shot->velocity.Magnitude(), 0.25f, 1e-5);
    EXPECT_FALSE(c->touchableArea->enabled());
    // the board catches the shot and its scroll clears the shooting flag
    EXPECT_TRUE(engine.RunUntil([this] { return !c->isShooting; }, 600));
    EXPECT_FALSE(shot->isMoving);
}

TEST_F(ShootingTest, ReleaseOutsideTheAimingAreaTurnsTheArrowUpAndFiresNothing) {
    GameObject* arrowObj = GameObject::Create("arrow");
    c->_shootArrow = arrowObj->AddComponent<ArrowController>();
    Press({1, 0, 0});
    // y -4.5 is below the aiming area, whose lower edge is at -3.5, so the drag leaves it and the
    // guide disappears.
    Drag({1, -4.5f, 0});
    EXPECT_FALSE(c->_displayingArrow);
    Release({1, -4.5f, 0});
    engine.RunFrames(20);
    EXPECT_FALSE(c->isShooting);
    EXPECT_FALSE(c->isThrowing);
    EXPECT_TRUE(c->_loadedBubble);
    EXPECT_NEAR(arrowObj->transform().rotation(), 90, 1e-4);
}

TEST_F(ShootingTest, PressWhileAShotIsUnresolvedIsIgnoredSwapIncluded) {
    Press({0, 1, 0});
    Release({0, 1, 0});
    engine.RunFrames(12);
    ASSERT_TRUE(c->isShooting);
    // Both taps below, one on the swap area and one in the aiming area, must leave this count
    // unchanged.
    const int count = c->SHOOT_COUNT;
    Tap(kWaiting);
    Tap({0, 1, 0});
    EXPECT_EQ(c->SHOOT_COUNT, count);
    EXPECT_FALSE(c->bubbleSwapping);
}

TEST_F(ShootingTest, SwapExchangesTheLoadedAndWaitingBubbles) {
    // The slots trade their bubbles at once, while the bubbles themselves are still moving, so the
    // old holders are kept for comparison.
    Ref<Bubble> loaded = c->_loadedBubble, waiting = c->_waitingBubble;
    Tap(kWaiting);
    EXPECT_TRUE(c->bubbleSwapping);
    EXPECT_EQ(c->_loadedBubble.get(), waiting.get());
    EXPECT_EQ(c->_waitingBubble.get(), loaded.get());
    engine.RunFrames(30);
    EXPECT_FALSE(c->bubbleSwapping);
    EXPECT_NEAR(Vector3::Distance(waiting->transform()->position(), kLoaded), 0, 1e-4);
    KeepQueue(0);
    PlayStateAccess::Waiting(c->supply) = nullptr;  // a single bubble left: nothing to swap with
    Tap(kWaiting);
    EXPECT_FALSE(c->bubbleSwapping);
}

TEST_F(ShootingTest, TutorialClickWaitOnlyDismissesTheWait) {
    GameObject* tut = GameObject::Create("tutorial");
    c->tutorial = tut->AddComponent<FakeTutorial>();
    c->tutorial->isWaitingClick = true;
    Press({0, 1, 0});
    EXPECT_FALSE(c->tutorial->isWaitingClick);
    EXPECT_EQ(c->SHOOT_COUNT, 0);
    EXPECT_FALSE(c->_usingArrow);
}

TEST_F(ShootingTest, DeflectedShotBelowTheBottomPopsAsAForcedKill) {
    // The flight is set up by hand: listed as flying, with both the controller and the bubble
    // marked as moving, which the bottom hit then has to undo.
    Bubble* shot = c->_loadedBubble.get();
    c->_flyingBubbles.emplace_back(shot);
    c->isShooting = true;
    shot->isMoving = true;
    // The bottom limit lies half a BUBBLE_RADIUS under BotWall, and 0.01 more puts the shot just
    // past it.
    const float below = GameplayController::BotWall - 0.5f * Bubble::BUBBLE_RADIUS - 0.01f;
    EXPECT_EQ(c->onBubbleMove({0, below, 0}, shot), 0);  // not turned: never removed at the bottom
    shot->isBounced = true;
    EXPECT_EQ(c->onBubbleMove({-5, 5, 0}, shot), 1);  // a side wall comes before the top
    EXPECT_EQ(c->onBubbleMove({0, below, 0}, shot), 4);
    EXPECT_FALSE(c->isShooting);
    EXPECT_TRUE(shot->isForceKill);
    EXPECT_FALSE(shot->isMoving);
    EXPECT_TRUE(c->_flyingBubbles.empty());
    ASSERT_EQ(c->KillList.size(), 1u);
    EXPECT_TRUE(shot->markedToKill);
}

TEST_F(ShootingTest, ShotTurnsOnceAtTheDeflectionPoint) {
    Bubble* shot = c->_loadedBubble.get();
    // Starts straight up at 90 degrees. The turn to 180 keeps the speed of 0.25, which gives a
    // velocity of -0.25 along x.
    const Vector2 before = shot->velocity = c->GetVelocity(90);
    c->TryDeflect(*shot);  // no deflection point: the collider is not consulted
    EXPECT_EQ(shot->velocity, before);
    ArrowController::punchPosition = shot->transform()->position();
    ArrowController::anglee = 180;
    engine.Frame();  // the collider's shape follows the bubble
    c->TryDeflect(*shot);
    EXPECT_NEAR(shot->velocity.x, -0.25f, 1e-5);
    EXPECT_TRUE(shot->isBounced);
    // The point goes back to zero, which stands for no deflection point, so the same shot is not
    // turned a second time.
    EXPECT_EQ(ArrowController::punchPosition, Vector3{});
}

TEST_F(ShootingTest, TheShotClearsTheLanternsUsedOnIt) {
    // The effect is a static sum of bits, so it must survive the aiming and be cleared as a whole
    // when the shot leaves.
    IBottle::EffectID = ElementCode::FireBit + ElementCode::SunBit;
    Press({0, 1, 0});
    EXPECT_EQ(IBottle::EffectID, ElementCode::FireBit + ElementCode::SunBit) << "an aim is not a shot";
    Release({0, 1, 0});
    engine.RunFrames(12);
    ASSERT_TRUE(c->isShooting);
    EXPECT_EQ(IBottle::EffectID, ElementCode::None);
}

}  // namespace
