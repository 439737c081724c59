/*
 * Runs the gameplay controller through a small level, from before its start to the middle of play.
 * StartGame builds the board and supply and starts the intro. Only after the camera pan and the
 * ready-go does play begin, with a loaded and a waiting bubble. Tests that need play under way use
 * StartAndPlay, change the controller or its parts, and run a frame so that the loop picks the
 * change up. The last test works without the fixture and checks what a copy of a controller
 * template takes over.
 */
#include "level/BubbleIds.h"
#include "gameplay/BubbleTint.h"
#include "gameplay/PlayFixture.h"
#include "platform/render/SpriteRenderer.h"

namespace {

using GameplayControllerTest = PlayFixture;

TEST_F(GameplayControllerTest, NothingHappensBeforeStartGame) {
    // A marker text: a loop that already refreshed the HUD would overwrite it.
    HudWidgets::SetText(c->txtScore.get(), "untouched");
    engine.RunFrames(5);
    EXPECT_EQ(TextOf(c->txtScore), "untouched");
    EXPECT_EQ(c->board(), nullptr);
    EXPECT_EQ(GameplayController::Instance, c);
    EXPECT_EQ(BoardHost::Current(), c);
}

TEST_F(GameplayControllerTest, StartGameFitsTheScreenBuildsTheBoardAndTheSupply) {
    c->StartGame();
    // The half-width is 2.8125, which puts the walls at -2.7625 and 2.7625 and gives a radius of
    // 0.46875.
    const float halfWidth = 540.0f / 960.0f * 5;
    EXPECT_NEAR(GameplayController::LeftWall, 0.05f - halfWidth, 1e-5);
    EXPECT_NEAR(GameplayController::RightWall, halfWidth - 0.05f, 1e-5);
    EXPECT_NEAR(Bubble::BUBBLE_RADIUS, halfWidth / 6, 1e-5);
    ASSERT_NE(c->board(), nullptr);
    EXPECT_EQ(c->BUBBLE_SHOOT, 12);
    EXPECT_EQ(manager->StarTargets[2], 4000);
    EXPECT_EQ(TextOf(c->txtTarget), "0/0");
    const float flags[] = {-25, 0, 50};
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(c->StarTargetFlags[i]->transform().localPosition.x, flags[i]);
    ASSERT_TRUE(c->_waitingBubble);
    EXPECT_EQ(c->_waitingBubble->ID, BubbleId::Blue);  // the forced first colour
    // Of the 12 shots one already sits in the waiting slot, which leaves 11 in the queue. The
    // label counts both.
    EXPECT_EQ(QueueSize(), 11);
    engine.Frame();  // the loop refreshes the HUD
    EXPECT_EQ(TextOf(c->txtRemain), "12");
}

TEST_F(GameplayControllerTest, IntroPansTheCameraDownAndThenPlayBegins) {
    c->StartGame();
    engine.Frame();
    const float startY = Camera::main()->transform()->position().y;
    EXPECT_GT(startY, 0);
    EXPECT_TRUE(c->allLoadingDone);
    // 0.5 s, the pan of 0.15 s per row, 0.6 s, 1 s of ready-go
    const int frames = static_cast<int>((0.5f + 0.15f * 4 + 0.6f + 1) * 60) + 2;
    // The times add up to 2.7 s, about 162 frames. Play is checked shortly before and shortly
    // after that moment, which leaves room for a frame of rounding.
    engine.RunFrames(frames - 3);
    EXPECT_FALSE(c->gameStarted);
    engine.RunFrames(6);
    EXPECT_TRUE(c->gameStarted);
    EXPECT_NEAR(Camera::main()->transform()->position().y, 0, 1e-4);
    // At the start of play the first forced bubble moves on to the loaded slot, and the second
    // takes its place in the waiting slot.
    ASSERT_TRUE(c->_loadedBubble);
    EXPECT_EQ(c->_waitingBubble->ID, BubbleId::Red);  // the forced second colour
}

TEST_F(GameplayControllerTest, TheForcedColoursStayWhenTheBoardHasNoneOfThem) {
    using namespace BubbleId;
    // A reference, so the level is changed in place, and before StartAndPlay builds the supply
    // from it.
    MapData& level = GlobalData::PreloadedMapData[1];  // blue and red on the board
    level.forcedFirstBubble = Green;
    level.forcedSecondBubble = DrawnPurple;
    StartAndPlay();
    c->needUpdateBullet = true;  // the supply check of every shot
    engine.Frame();
    ASSERT_TRUE(c->_loadedBubble && c->_waitingBubble);
    EXPECT_EQ(c->_loadedBubble->ID, Green);
    EXPECT_EQ(c->_waitingBubble->ID, DrawnPurple);
    // Swapped, they are still the forced bubbles.
    Tap(kWaiting);
    // Half a second lets the swap finish before the supply check is asked for again.
    engine.RunFrames(30);
    c->needUpdateBullet = true;
    engine.Frame();
    EXPECT_EQ(c->_loadedBubble->ID, DrawnPurple);
    EXPECT_EQ(c->_waitingBubble->ID, Green);
}

TEST_F(GameplayControllerTest, TapDuringThePanSkipsIt) {
    c->StartGame();
    // 35 frames are 0.58 s: past the pause of 0.5 s and before the pan would end at 1.1 s.
    engine.RunFrames(35);  // inside the pan
    ASSERT_FALSE(c->startGamePhase1Ended);
    Tap({0, 0, 0});
    EXPECT_TRUE(c->startGamePhase1Ended);
    // the rest of the pan in a 3.5th, then 0.6 s and 1 s
    EXPECT_TRUE(engine.RunUntil([this] { return c->gameStarted; }, 60 * 2));
    EXPECT_NEAR(Camera::main()->transform()->position().y, 0, 1e-4);
}

TEST_F(GameplayControllerTest, RemainingLabelCountsTheQueueAndTheSlots) {
    StartAndPlay();
    // With the queue empty only the loaded and the waiting bubble remain, hence the 2.
    KeepQueue(0);
    c->RequestRemainRefresh();
    engine.Frame();
    EXPECT_EQ(TextOf(c->txtRemain), "2");
}

TEST_F(GameplayControllerTest, ThrowerTurnsWorriedWhenTheQueueDropsToEight) {
    StartAndPlay();
    // A known starting mood, so that the checks below depend on the queue size alone.
    PlayStateAccess::Mood(c->input) = 0;
    KeepQueue(9);
    engine.Frame();
    EXPECT_EQ(c->BigCatState, 0);
    KeepQueue(8);
    engine.Frame();
    EXPECT_EQ(c->BigCatState, 1);
    // More shots lift the queue above eight again, and the mood goes back with it.
    c->Add10ExtraShoot(2);
    engine.Frame();
    EXPECT_EQ(c->BigCatState, 0);
}

TEST_F(GameplayControllerTest, PowerUpsDressTheLoadedBubbleOrUpgradeTheArrow) {
    StartAndPlay();
    c->PowerUp(2);
    EXPECT_TRUE(c->_arrowUpgraded);
    c->PowerUp(1);
    EXPECT_EQ(c->_loadedBubble->dataValue, BubbleId::Morph);  // a morph bubble shows a colour under its mark
    // With no loaded bubble the power-up goes to the waiting one.
    PlayStateAccess::Loaded(c->supply) = nullptr;
    // 9 is not a power-up that dresses a bubble, so the waiting bubble must stay as it is.
    c->PowerUp(9);
    EXPECT_NE(c->_waitingBubble->dataValue, BubbleId::Morph);
    c->PowerUp(1);
    EXPECT_EQ(c->_waitingBubble->dataValue, BubbleId::Morph);
}

TEST_F(GameplayControllerTest, TheShotRestoresEveryBubbleTheSuperAimDimmed) {
    MapData map = SmallLevel(12);
    // One lock and one chain piece join the board, because these carry the tint on their last part
    // and not on the showing sprite.
    map.bubbleData.push_back({7, 3, BubbleId::LockRow, BubbleSubtype::None, BubbleId::Blue});
    map.bubbleData.push_back({8, 3, BubbleId::ChainRow, BubbleSubtype::None, BubbleId::Red});
    GlobalData::PreloadedMapData[1] = map;
    StartAndPlay();
    BubbleList& bubbles = *c->board()->GetBubbleList();
    int pieces = 0;
    for (const auto& b : bubbles) {
        const bool piece = b->IsLock() || b->IsChain();
        pieces += piece;
        SpriteRenderer* tinted = piece ? BubbleTint::LastPartSprite(*b) : BubbleTint::ShowingSprite(*b);
        ASSERT_NE(tinted, nullptr) << "bubble " << b->ID;
        // Tint and flag are both set by hand, as the routine has to undo both.
        tinted->color = BubbleTint::kDim;
        b->SetBlured(true);
    }
    // Makes sure both special pieces were built; without them the loop below would pass without
    // testing their branch.
    ASSERT_EQ(pieces, 2);
    // Here true takes the dimming off, and a single frame is enough for it.
    c->RunRoutine(c->ToogleBlurBubbles(true, 0), "ToogleBlurBubbles");
    engine.Frame();
    for (const auto& b : bubbles) {
        const bool piece = b->IsLock() || b->IsChain();
        const SpriteRenderer* tinted = piece ? BubbleTint::LastPartSprite(*b) : BubbleTint::ShowingSprite(*b);
        EXPECT_EQ(tinted->color, BubbleTint::kWhite) << "bubble " << b->ID;
        EXPECT_FALSE(b->IsBlured());
    }
}

TEST_F(GameplayControllerTest, TheThirdSlotTakesTheQueuesLastBubbleInABoardColour) {
    StartAndPlay();
    // Taken before the slot opens, since moving a bubble from the queue to a slot must not change
    // the number of shots left.
    const int remaining = c->supply.RemainingCount();
    const Bubble* last = c->lstQueueBubble.back().get();
    c->OpenPostWaitingSlot();
    ASSERT_TRUE(c->_postWaitingBubble);
    EXPECT_EQ(c->_postWaitingBubble.get(), last);
    EXPECT_TRUE(last->gameObject()->activeSelf());
    EXPECT_TRUE(last->ID == BubbleId::Blue || last->ID == BubbleId::Red) << "a colour of the board, not " << last->ID;
    EXPECT_EQ(last->transform()->position(), c->PosWaitingPosition->transform().position());
    // The bubble sits outside the board, so it takes the board's scale into its own to look the
    // same size.
    const float boardX = c->board()->transform()->localScale.x;
    EXPECT_EQ(last->transform()->localScale, (Vector3{boardX * Bubble::BUBBLE_SCALE, boardX * Bubble::BUBBLE_SCALE, 1}));
    EXPECT_EQ(c->supply.RemainingCount(), remaining) << "the bubble moved from the queue to a slot";
    // Queue and slot are both emptied, so a bubble found after the second call could only come
    // from an empty queue.
    KeepQueue(0);
    PlayStateAccess::PostWaiting(c->supply) = nullptr;
    c->OpenPostWaitingSlot();
    EXPECT_FALSE(c->_postWaitingBubble) << "an empty queue gives no third bubble";
}

}  // namespace

namespace {

// Gives a template both scene settings and traces of play, then copies it. The slot and the speed
// divisor must come across, while the shot count and the kill list start afresh.
TEST(GameplayControllerCopy, CopyTakesTheSceneSettingsNotThePlay) {
    Engine engine;
    GameObject* slot = GameObject::Create("LoadedPosition");
    GameObject* templ = GameObject::CreateTemplate("GameSceneController");
    auto* original = templ->AddComponent<GameplayController>();
    original->LoadedPosition = slot;
    original->_FlyingSpeedDiv = 5;
    PlayStateAccess::ShootCount(original->input) = 4;
    // A null entry is enough to make the list non-empty.
    original->KillList.emplace_back(nullptr);
    auto* copy = GameObject::Instantiate(templ)->GetComponent<GameplayController>();
    EXPECT_EQ(copy->LoadedPosition.get(), slot);
    EXPECT_EQ(copy->_FlyingSpeedDiv, 5);
    EXPECT_EQ(copy->SHOOT_COUNT, 0);
    EXPECT_TRUE(copy->KillList.empty());
    EXPECT_EQ(GameplayController::Instance, copy);
    EXPECT_EQ(BoardHost::Current(), copy);
    copy->Add10ExtraShoot(0);  // the copy's parts work on the copy's own state
    EXPECT_TRUE(copy->needUpdateRemainBubble);
    EXPECT_FALSE(original->needUpdateRemainBubble);
    GameObject::Destroy(copy->gameObject());
    // The frame lets the destruction run. Both static pointers must then be null, not left
    // pointing at a controller that is gone.
    engine.Frame();
    EXPECT_EQ(GameplayController::Instance, nullptr);
    EXPECT_EQ(BoardHost::Current(), nullptr);
}

}  // namespace
