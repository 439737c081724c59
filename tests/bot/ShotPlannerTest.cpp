#include "board/BoardTestBed.h"
#include "bot/BoardSandbox.h"
#include "bot/ShotPlanner.h"
#include "gameplay/FlightStep.h"
#include "gameplay/GameplayController.h"
#include "level/FixtureSource.h"
#include "platform/audio/Audio.h"
#include "platform/core/Random.h"

namespace {

class ShotPlannerTest : public BoardTestBed {
protected:
    static constexpr Vector3 kFrom{0, -3.8f, 0};

    void BuildFixture(const char* file) {
        source.Add(MapData::ResourceName(1), FixtureSource::Fixture(file));
        MapData level;
        ASSERT_TRUE(level.LoadData(1));
        board->InitBubbleBoard(level);
        engine.Frame();
    }
    ShotPlanner::Request RequestFor(int loaded, int waiting) const {
        ShotPlanner::Request r;
        r.board = BoardSnapshot::Capture(*board);
        r.loadedId = loaded;
        r.waitingId = waiting;
        r.from = kFrom;
        r.kitsLeft = r.board.KitCount();
        return r;
    }

    FixtureSource source;
};

TEST_F(ShotPlannerTest, SweepMergesAnglesByCellAndFindsTheWinningCell) {
    BuildFixture("TinyWin.json");
    ShotPlanner planner(host->bubbleTemplate, BotSettings::For("expert"), 1);
    const auto request = RequestFor(1, -1);
    const Random::State randomBefore = Random::SaveState();
    const auto options = planner.Sweep(request.board, 1, 0, request, 0.25f, false);
    // the play's random sequence and sound are as they were
    const Random::State randomAfter = Random::SaveState();
    EXPECT_TRUE(randomAfter.s[0] == randomBefore.s[0] && randomAfter.s[1] == randomBefore.s[1]);
    EXPECT_FALSE(Audio::effectsMuted());
    ASSERT_FALSE(options.empty());
    // 640 angles land in far fewer cells, each cell once
    EXPECT_LT(options.size(), 60u);
    for (size_t i = 0; i < options.size(); ++i)
        for (size_t j = i + 1; j < options.size(); ++j)
            EXPECT_FALSE(options[i].outcome.x == options[j].outcome.x && options[i].outcome.y == options[j].outcome.y &&
                         options[i].outcome.onBoard == options[j].outcome.onBoard);
    EXPECT_EQ(options.front().outcome.kitsFreed, 1);
    EXPECT_GE(options.front().outcome.popped, 5);
    // the sandbox left the real board as it was
    EXPECT_EQ(board->_bubbleList.size(), 4u);
    EXPECT_EQ(host->rescued, 0);
    EXPECT_TRUE(host->KillList.empty());
}

TEST_F(ShotPlannerTest, PredictedCellIsWhereTheBoardAttachesTheShot) {
    BuildFixture("NoHope.json");
    BoardSandbox sandbox(host->bubbleTemplate);
    const BoardSnapshot snap = BoardSnapshot::Capture(*board);
    for (float angle : {30.0f, 62.5f, 90.0f, 118.0f, 151.25f, 165.0f}) {
        SCOPED_TRACE(angle);
        sandbox.Load(snap);
        const ShotOutcome predicted = sandbox.Fly(3, 0, kFrom, angle, 4);
        ASSERT_TRUE(predicted.onBoard);
        // the real board catches a real shot flown frame by frame
        Bubble* shot = MakeShot(3, kFrom);
        shot->velocity = host->GetVelocity(angle);
        shot->isMoving = true;
        shot->SetMotionDelegate([](Vector3 p, Bubble*) {
            return FlightStep::TestWalls(p.xy(), GameplayController::Walls());
        });
        host->_flyingBubbles = {shot};
        shot->StartRoutine(shot->Move(), "Move");
        ASSERT_TRUE(engine.RunUntil([&] { return host->_flyingBubbles.empty(); }, 600));
        EXPECT_EQ(shot->_positionX, predicted.x);
        EXPECT_EQ(shot->_positionY, predicted.y);
        board->RemoveFromBoard(shot);
        shot->DisconnectBubble(false);
        GameObject::Destroy(shot->gameObject());
        engine.Frame();
    }
}

TEST_F(ShotPlannerTest, NoShotFreesKitsThreeCellsApart) {
    BuildFixture("NoHope.json");
    for (const char* strength : {"expert", "casual"}) {
        ShotPlanner planner(host->bubbleTemplate, BotSettings::For(strength), 7);
        const auto request = RequestFor(3, -1);
        const auto options = planner.Sweep(request.board, 3, 0, request, 0.25f, false);
        for (const auto& o : options) EXPECT_LT(o.outcome.kitsFreed, 3) << strength;
        EXPECT_TRUE(planner.Plan(request).valid);
    }
}

}  // namespace
