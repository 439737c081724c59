/*
 * Plays a small level and checks what happens to bubbles and counters around a shot: supply taken
 * or given, bubbles killed or dropped, points, combos, targets and slot colours. Tests set the
 * controller's state directly, call one method and then read the result, or run frames first where
 * the effect takes time. Several private supply values are reached through PlayStateAccess. Frame
 * counts assume sixty frames a second.
 */
#include "gameplay/PlayFixture.h"

namespace {

class BubbleExecutorTest : public PlayFixture {
protected:
    // The fixture has to be set up before play starts. Both slots must be filled, because the
    // tests below use their bubbles without checking again.
    void SetUp() override {
        PlayFixture::SetUp();
        StartAndPlay();
        ASSERT_TRUE(c->_loadedBubble && c->_waitingBubble);
    }
    Bubble* BoardBubble(size_t i) { return (*c->board()->GetBubbleList())[i].get(); }
    // Plays one "-2"; the count is set to one before the trigger runs.
    void RunReduce() {
        c->ReduedShootBubble = 1;
        c->StartReduceShootTrigger({0, 1, 0});
    }
};

// Two bubbles go, from the queue first, then the waiting slot, then the loaded one. minusAmount
// counts those the queue could not supply: with one queued, the waiting bubble goes too and the
// amount is -1.
TEST_F(BubbleExecutorTest, MinusTwoTakesQueuedBubblesFirstThenTheSlots) {
    const struct {
        const char* what;
        int queue;
        int queueAfter;
        bool waitingAfter, loadedAfter;
        int minusAmount;
    } cases[] = {
        {"queue of five", 5, 3, true, true, 0},
        {"one queued bubble", 1, 0, false, true, -1},
        {"empty queue", 0, 0, false, false, -2},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.what);
        // both slots filled, whatever an earlier case took
        for (Ref<Bubble>* slot : {&PlayStateAccess::Waiting(c->supply), &PlayStateAccess::Loaded(c->supply)}) {
            if (*slot) continue;
            *slot = c->supply.CreateQueueBubble();
            // The new bubble now belongs to the slot, so the queue's last entry is taken off
            // again.
            PlayStateAccess::Queue(c->supply).pop_back();
        }
        KeepQueue(t.queue);
        PlayStateAccess::MinusAmount(c->supply) = 0;
        Ref<Bubble> waiting = c->_waitingBubble;
        c->supply.TakeTwoFromSupply();
        EXPECT_EQ(QueueSize(), t.queueAfter);
        EXPECT_EQ(static_cast<bool>(c->_waitingBubble), t.waitingAfter);
        EXPECT_EQ(static_cast<bool>(c->_loadedBubble), t.loadedAfter);
        EXPECT_EQ(c->minusAmount, t.minusAmount);
        if (!t.waitingAfter) {
            EXPECT_FALSE(waiting->gameObject()->activeSelf());
        }
    }
}

TEST_F(BubbleExecutorTest, PlusTwoRepaysOnlyAMinusTwoThatReachedTheQueue) {
    KeepQueue(1);
    RunReduce();
    EXPECT_EQ(c->minusAmount, -1);
    c->AddedShootBubble = 1;
    c->StartAddShootTrigger({0, 1, 0});
    // The queue was emptied by the "-2", and an amount of -1 does not reduce the gift: both
    // bubbles arrive.
    EXPECT_EQ(QueueSize(), 2);

    KeepQueue(0);
    PlayStateAccess::MinusAmount(c->supply) = -2;  // a "-2" that found the queue empty
    c->AddedShootBubble = 1;
    c->StartAddShootTrigger({0, 1, 0});
    // Here the "+2" only cancels the amount, from -2 to 0, and the queue gains nothing.
    EXPECT_EQ(c->minusAmount, 0);
    EXPECT_EQ(QueueSize(), 0);
}

TEST_F(BubbleExecutorTest, LastMinusTwoThatLeavesNothingEndsTheLevel) {
    KeepQueue(0);
    RunReduce();
    EXPECT_FALSE(c->_loadedBubble);
    EXPECT_FALSE(c->gameEnded);  // the text still flies to the counter
    engine.RunFrames(61);
    EXPECT_TRUE(c->gameEnded);
    EXPECT_GE(c->waitToFinishTime, 1);
    // waitToFinishTime is in seconds, so it is turned into frames, with two to spare.
    engine.RunFrames(static_cast<int>(c->waitToFinishTime * 60) + 2);
    EXPECT_EQ(c->State(), GameplayController::LOSING);
}

TEST_F(BubbleExecutorTest, ListsTakeABubbleOnce) {
    Bubble* b = BoardBubble(0);
    c->AddBubbleToKillList(b);
    c->AddBubbleToKillList(b);
    // The bubble is already marked to be killed, so the drop list refuses it.
    c->AddBubbleToDropList(b);
    EXPECT_EQ(c->KillList.size(), 1u);
    EXPECT_TRUE(c->DropList.empty());
    EXPECT_TRUE(b->markedToKill);
}

TEST_F(BubbleExecutorTest, EmptyKillListStillDropsAfterTheDropDelay) {
    // A Ref, not a bare pointer: it tests false once the bubble is gone, which the last check
    // relies on.
    const Ref<Bubble> b = BoardBubble(15);
    const float y = b->transform()->position().y;
    c->AddBubbleToDropList(b.get());
    // Half a second is 30 frames: after 25 the bubble is still listed, after 35 it has been let
    // go. The delay is static, and the drop sets it back to zero.
    GameplayController::DROP_DELAY_TIME = 0.5f;
    c->NeedExecutingBubbleList = true;
    engine.RunFrames(25);
    EXPECT_FALSE(c->DropList.empty());
    engine.RunFrames(10);
    EXPECT_TRUE(c->DropList.empty());
    EXPECT_EQ(GameplayController::DROP_DELAY_TIME, 0);
    engine.RunFrames(60);
    EXPECT_TRUE(!b || b->transform()->position().y < y);  // it falls (or is already gone)
}

TEST_F(BubbleExecutorTest, PointsMoveTheStarBarSixThousandthsAFrameUpToItsTarget) {
    c->GiveBubblePoint(2000);
    // 2000 / 4288 + 0.055 is about 0.521, which takes 87 frames at 0.006 each. After 85 the bar is
    // still moving, and after 88 it has stopped.
    const float target = 2000 / (4000 * 1.072f) + 0.055f;
    EXPECT_NEAR(c->scale, target, 1e-5);
    EXPECT_TRUE(c->isRunningStarBar);
    const int frames = static_cast<int>(target / 0.006f) + 1;
    engine.RunFrames(frames - 2);
    EXPECT_TRUE(c->isRunningStarBar);
    EXPECT_TRUE(c->starLit[0] && c->starLit[1]);
    EXPECT_FALSE(c->starLit[2]);
    engine.RunFrames(3);
    EXPECT_FALSE(c->isRunningStarBar);
    EXPECT_NEAR(c->starBarFill, 0.006f * static_cast<float>(frames), 0.007f);
    EXPECT_EQ(manager->CurrentScore, 2000);
    EXPECT_EQ(TextOf(c->txtScore), "2,000");
}

TEST_F(BubbleExecutorTest, ComboPopupNeverShowsInPuzzleMode) {
    GameObject* popup = GameObject::Create("combo");
    popup->SetActive(false);
    c->ComboDisplayer = popup;
    c->MoveControl = popup->AddComponent<MovingQueue>();
    c->GiveComboReward(true, 5);
    EXPECT_FALSE(popup->activeSelf());
    // The same reward shows the popup once a combo count is set, so the count decides, not the
    // arguments.
    c->SetComboCount(3);  // an endless board's count
    c->GiveComboReward(true, 5);
    EXPECT_TRUE(popup->activeSelf());
}

TEST_F(BubbleExecutorTest, LowestPointMovesOnlyForABubbleWellBelowTheLastChoice) {
    BubbleList list;
    const Vector3 places[] = {{0, 1, 2}, {1, 0.9f, 2}, {2, 0.5f, 2}};
    for (const Vector3& p : places) {
        GameObject* obj = GameObject::Instantiate(c->BubblePrefab.get(), p);
        list.emplace_back(obj->GetComponent<Bubble>());
    }
    // The search starts from the first bubble at y = 1. The second is only 0.1 lower and is passed
    // over; the third, at 0.5, is taken. The result lies 0.2 below it and 1 less in z, giving (2,
    // 0.3, 1).
    const Vector3 lowest = BubbleExecutor::CalculateLowestPosition(list);
    EXPECT_NEAR(lowest.x, 2, 1e-5);
    EXPECT_NEAR(lowest.y, 0.3f, 1e-5);
    EXPECT_NEAR(lowest.z, 1, 1e-5);
    list.erase(list.begin() + 2);
    EXPECT_NEAR(BubbleExecutor::CalculateLowestPosition(list).x, 0, 1e-5);  // 0.1 lower is not enough
    // An empty list gives the zero vector.
    EXPECT_EQ(BubbleExecutor::CalculateLowestPosition({}), Vector3{});
}

TEST_F(BubbleExecutorTest, AKitThatAppearsOnTheBoardRaisesTheTargetAndItsCounter) {
    ASSERT_EQ(manager->targetPanda, 0);
    c->RaiseKitTarget();
    EXPECT_EQ(manager->targetPanda, 1);
    EXPECT_EQ(TextOf(c->txtTarget), "0/1");
    c->UpdateTarget();  // it was freed and arrived
    EXPECT_EQ(TextOf(c->txtTarget), "1/1");
}

TEST_F(BubbleExecutorTest, SlotColourGoneFromTheBoardIsReplacedAtTheNextCheck) {
    // The slot's first bubble took the forced second colour, which it keeps: a later one is
    // drawn from the board.
    SupplyQueue::Hide(c->_waitingBubble.get());
    PlayStateAccess::Waiting(c->supply) = nullptr;
    // One frame lets the controller refill the empty slot.
    engine.Frame();
    ASSERT_TRUE(c->_waitingBubble);
    c->_waitingBubble->SetBubbleColor(BubbleId::Green, 0, false, BubbleSubtype::None, -1);  // none on this board
    c->needUpdateBullet = true;
    engine.Frame();
    EXPECT_FALSE(c->needUpdateBullet);
    const int id = c->_waitingBubble->ID;
    EXPECT_TRUE(id == BubbleId::Blue || id == BubbleId::Red) << id;
}

}  // namespace
