#include "board/BoardTestBed.h"
#include "level/BubbleIds.h"
#include "board/FlightStep.h"
#include "bot/BoardSandbox.h"
#include "bot/LanternCharge.h"
#include "bot/ShotPlanner.h"
#include "bot/ShotScorer.h"
#include "gameplay/GameplayController.h"
#include "level/FixtureSource.h"
#include "platform/audio/Audio.h"
#include "platform/core/Random.h"

#include <string>
#include <tuple>

namespace {

class ShotPlannerTest : public BoardTestBed {
protected:
    static constexpr Vector3 kFrom{0, -3.8f, 0};

    void BuildFixture(const char* file) { BuildLevel(FixtureSource::Fixture(file)); }
    void BuildLevel(const std::string& text) {
        source.Add(MapData::ResourceName(1), text);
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
    const auto request = RequestFor(BubbleId::Red, -1);
    const Random::State randomBefore = Random::SaveState();
    const auto options = planner.Sweep(request.board, BubbleId::Red, ElementCode::None, request, 0.25f, false);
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
    int bounced = 0;
    for (float angle : {30.0f, 62.5f, 90.0f, 118.0f, 151.25f, 165.0f}) {
        SCOPED_TRACE(angle);
        sandbox.Load(snap);
        const ShotOutcome predicted = sandbox.Fly(BubbleId::Green, ElementCode::None, kFrom, angle, 4);
        ASSERT_TRUE(predicted.onBoard);
        // the real board catches a real shot flown frame by frame
        Bubble* shot = MakeShot(BubbleId::Green, kFrom);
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
        if (shot->metWall) ++bounced;
        board->RemoveFromBoard(shot);
        shot->DisconnectBubble(false);
        GameObject::Destroy(shot->gameObject());
        engine.Frame();
    }
    EXPECT_GT(bounced, 0);  // the bounce off a side wall is part of what must agree
}

void ExpectSameOutcome(const ShotOutcome& a, const ShotOutcome& b) {
    EXPECT_EQ(a.popped, b.popped);
    EXPECT_EQ(a.dropped, b.dropped);
    EXPECT_EQ(a.kitsFreed, b.kitsFreed);
    EXPECT_EQ(a.supplyLost, b.supplyLost);
    EXPECT_EQ(a.supplyGained, b.supplyGained);
    EXPECT_EQ(a.sameColourNeighbours, b.sameColourNeighbours);
    EXPECT_EQ(a.kitsBuried, b.kitsBuried);
    EXPECT_EQ(a.kitExposure, b.kitExposure);
    ASSERT_EQ(a.after.bubbles.size(), b.after.bubbles.size());
    for (size_t i = 0; i < a.after.bubbles.size(); ++i) {
        const auto &p = a.after.bubbles[i], &q = b.after.bubbles[i];
        EXPECT_TRUE(p.x == q.x && p.y == q.y && p.id == q.id && p.special == q.special && p.subID == q.subID &&
                    p.dataValue == q.dataValue && p.effectID == q.effectID && p.frosted == q.frosted &&
                    p.lock == q.lock)
            << "bubble " << i;
    }
}

TEST_F(ShotPlannerTest, ASandboxWhoseObjectsWentWithTheirSceneIsDestroyedWithoutTouchingThem) {
    // The bot outlives the scene it played (its director survives scene loads): the sandbox's
    // board and template go with the scene, and the sandbox must not reach for them afterwards.
    BuildFixture("TinyWin.json");
    auto sandbox = std::make_unique<BoardSandbox>(host->bubbleTemplate);
    sandbox->Load(BoardSnapshot::Capture(*board));
    engine.world().ClearScene();
    for (int i = 0; i < 200; ++i) GameObject::Create("the next scene");  // the freed memory reused
    engine.Frame();
    const size_t before = engine.world().objectCount();
    sandbox.reset();
    engine.Frame();
    EXPECT_EQ(engine.world().objectCount(), before) << "the sandbox destroyed what was not its own";
}

class BoardRestoreTest : public ShotPlannerTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(BoardRestoreTest, CopyPutBackAfterALandingPredictsLikeAFreshOne) {
    // Every landing of a sweep, predicted on a copy put back after the landing before it and on
    // a copy built afresh: locks, chains, clouds, kits and drops all come out the same.
    const std::string level = GetParam();
    BuildLevel(level.find('/') == std::string::npos ? FixtureSource::Fixture(level) : FixtureSource::Asset(level));
    const BoardSnapshot snap = BoardSnapshot::Capture(*board);
    BoardSandbox reused(host->bubbleTemplate), fresh(host->bubbleTemplate);
    reused.Load(snap);
    // Each plain colour, then a red shot charged with single elements and combinations: the
    // sweeps mark and delay bubbles they leave in place too.
    using namespace ElementCode;
    const std::pair<int, int> shots[] = {{BubbleId::Blue, None},
                                         {BubbleId::Red, None},
                                         {BubbleId::Yellow, None},
                                         {BubbleId::Green, None},
                                         {BubbleId::Red, FireBit},
                                         {BubbleId::Red, WaterBit},
                                         {BubbleId::Red, VineBit},
                                         {BubbleId::Red, SunBit},
                                         {BubbleId::Red, FireBit | VineBit},
                                         {BubbleId::Red, FireBit | WaterBit | SunBit},
                                         {BubbleId::Red, AllElements}};
    for (const auto& [colour, effect] : shots) {
        int landings = 0;
        for (float angle = 20; angle <= 160; angle += 2.5f) {
            SCOPED_TRACE(testing::Message() << "colour " << colour << " effect " << effect << " angle " << angle);
            const ShotOutcome flight = reused.Fly(colour, effect, kFrom, angle, 4);
            fresh.Load(snap);
            const ShotOutcome expected = fresh.Land(colour, effect, fresh.Fly(colour, effect, kFrom, angle, 4));
            EXPECT_TRUE(flight.x == expected.x && flight.y == expected.y);
            ExpectSameOutcome(reused.Land(colour, effect, flight), expected);
            landings += flight.onBoard;
        }
        EXPECT_GT(landings, 10);
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, BoardRestoreTest,
                         ::testing::Values("LocksChainsCloud.json", "FullLevel.json", "TinyWin.json",
                                           "levels/json/Level_1_10", "levels/json/Level_1_6"));

TEST_F(ShotPlannerTest, NoShotFreesKitsThreeCellsApart) {
    BuildFixture("NoHope.json");
    for (const char* strength : {"expert", "casual"}) {
        ShotPlanner planner(host->bubbleTemplate, BotSettings::For(strength), 7);
        const auto request = RequestFor(BubbleId::Green, -1);
        const auto options = planner.Sweep(request.board, 3, 0, request, 0.25f, false);
        for (const auto& o : options) EXPECT_LT(o.outcome.kitsFreed, 3) << strength;
        EXPECT_TRUE(planner.Plan(request).valid);
    }
}

class LanternPlanTest : public ShotPlannerTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(LanternPlanTest, AFullFireLanternGivesTheOnlyShotThatFreesBothKits) {
    // Two kits two cells apart in a row that a red shot cannot match: only fire frees both.
    BuildFixture("FireLanternKits.json");
    ShotPlanner planner(host->bubbleTemplate, BotSettings::For(GetParam()), 3);
    ShotPlanner::Request request = RequestFor(BubbleId::Red, -1);
    ASSERT_EQ(request.kitsLeft, 2);
    const ShotPlanner::Choice plain = planner.Plan(request);
    ASSERT_TRUE(plain.valid);
    EXPECT_EQ(plain.lanterns, 0);
    EXPECT_LT(plain.score, ShotScorer::kWin);

    request.lanterns = ElementCode::FireBit;
    const ShotPlanner::Choice charged = planner.Plan(request);
    ASSERT_TRUE(charged.valid);
    EXPECT_EQ(charged.lanterns, ElementCode::FireBit);
    EXPECT_GE(charged.score, ShotScorer::kWin);
    // the fire shot at that aim frees both kits on the board itself
    const ShotOutcome flight = planner.Predict(request, BubbleId::Red, ElementCode::FireBit, charged.angle);
    ASSERT_TRUE(flight.onBoard);
    BoardSandbox sandbox(host->bubbleTemplate);
    sandbox.Load(request.board);
    EXPECT_EQ(sandbox.Land(BubbleId::Red, ElementCode::FireBit, flight).kitsFreed, 2);
    EXPECT_EQ(board->_bubbleList.size(), 12u);  // the real board untouched
}

INSTANTIATE_TEST_SUITE_P(Strengths, LanternPlanTest, ::testing::Values("expert", "casual"));

TEST_F(ShotPlannerTest, OnlyTheExpertCombinesLanternsWhereFireAndVineTogetherWin) {
    // A kit in the bottom row and one five rows up two columns over: fire reaches the first,
    // a vine the second; only fire and vine in one shot (three vine columns) frees both.
    BuildFixture("FireVineKits.json");
    ShotPlanner::Request request = RequestFor(BubbleId::Red, -1);
    request.lanterns = ElementCode::FireBit | ElementCode::VineBit;
    ASSERT_EQ(request.kitsLeft, 2);
    ShotPlanner expert(host->bubbleTemplate, BotSettings::For("expert"), 1);
    const ShotPlanner::Choice combined = expert.Plan(request);
    EXPECT_EQ(combined.lanterns, ElementCode::FireBit | ElementCode::VineBit);
    EXPECT_GE(combined.score, ShotScorer::kWin);
    // the casual bot thinks of one lantern at a time: no shot of its wins
    BotSettings casual = BotSettings::For("casual");
    casual.casualChoices = 1;  // its best shot, without the draw among good ones
    ShotPlanner single(host->bubbleTemplate, casual, 1);
    const ShotPlanner::Choice alone = single.Plan(request);
    ASSERT_TRUE(alone.valid);
    EXPECT_LT(alone.score, ShotScorer::kWin);
    EXPECT_EQ(LanternCharge::Count(alone.lanterns), 1);
}

TEST_F(ShotPlannerTest, ALanternIsSpentOnlyOnAShotThatGainsMoreThanTheLanternIsWorth) {
    // Three kits three cells apart: a fire shot frees one of them, short of a win, so whether
    // the lantern goes depends on what it is worth.
    BuildFixture("NoHope.json");
    ShotPlanner::Request request = RequestFor(BubbleId::Green, -1);
    request.lanterns = ElementCode::FireBit;
    BotSettings settings = BotSettings::For("expert");
    settings.lanternCost = 1e6f;
    ShotPlanner costly(host->bubbleTemplate, settings, 1);
    const ShotPlanner::Choice kept = costly.Plan(request);
    ASSERT_TRUE(kept.valid);
    EXPECT_EQ(kept.lanterns, 0);
    settings.lanternCost = 0;
    ShotPlanner free(host->bubbleTemplate, settings, 1);
    const ShotPlanner::Choice spent = free.Plan(request);
    EXPECT_EQ(spent.lanterns, ElementCode::FireBit);
    EXPECT_GT(spent.score, kept.score + 900);  // a kit freed
}

TEST_F(ShotPlannerTest, WithEveryLanternFullTheExpertWeighsCombinationsAtTheBestLandingsOnly) {
    BuildFixture("FullLevel.json");
    ShotPlanner::Request request = RequestFor(BubbleId::Red, BubbleId::Blue);
    for (const char* strength : {"expert", "casual"}) {
        SCOPED_TRACE(strength);
        ShotPlanner planner(host->bubbleTemplate, BotSettings::For(strength), 1);
        const size_t plainLandings = planner.Sweep(request.board, BubbleId::Red, ElementCode::None, request, 0.25f, false).size();
        request.lanterns = ElementCode::AllElements;
        const ShotPlanner::Choice choice = planner.Plan(request);
        request.lanterns = 0;
        ASSERT_TRUE(choice.valid);
        // plain and swapped landings, then the charges: 15 at 12 landings, or 4 alone at each
        const bool expert = std::string(strength) == "expert";
        EXPECT_LE(static_cast<size_t>(choice.landings), 2 * plainLandings + (expert ? 15 * 12 : 4 * plainLandings));
        EXPECT_GT(static_cast<size_t>(choice.landings), 2 * plainLandings);
    }
}

// A booster on the loaded bubble: the plan takes it where it wins, and short of a win only when
// the shot gains more than the booster costs.
struct BoosterCase {
    const char* name;
    const char* fixture;
    int booster;  // the booster's effect
    float cost;
    bool used, wins;
};
const BoosterCase kBoosterCases[] = {
    // a blue pair holds the kit and nothing is red: only a rainbow frees it
    {"RainbowFreesTheKit", "RainbowKit.json", ElementCode::RainbowBooster, 160, true, true},
    {"RainbowAtAnyPriceWhenItWins", "RainbowKit.json", ElementCode::RainbowBooster, 1e6f, true, true},
    // a yellow kit stays at the end of the row: the rainbow frees one kit, short of a win
    {"RainbowWorthAKit", "RainbowTwoKits.json", ElementCode::RainbowBooster, 160, true, false},
    {"RainbowDearerThanAKit", "RainbowTwoKits.json", ElementCode::RainbowBooster, 1e6f, false, false},
    // the dragon egg is every element at once: its fire frees both kits of the row, its blast
    // all three kits three cells apart
    {"DragonEggFreesBothKits", "FireLanternKits.json", ElementCode::AllElements, 800, true, true},
    {"DragonEggAtAnyPriceWhenItWins", "NoHope.json", ElementCode::AllElements, 1e6f, true, true},
};

class BoosterPlanTest : public ShotPlannerTest,
                        public ::testing::WithParamInterface<std::tuple<BoosterCase, const char*>> {};

TEST_P(BoosterPlanTest, ABoosterGoesOnTheShotWhereItPaysForItself) {
    const auto& [c, strength] = GetParam();
    BuildFixture(c.fixture);
    ShotPlanner planner(host->bubbleTemplate, BotSettings::For(strength), 1);
    ShotPlanner::Request request = RequestFor(BubbleId::Red, -1);
    const ShotPlanner::Choice plain = planner.Plan(request);
    ASSERT_TRUE(plain.valid);
    EXPECT_EQ(plain.booster, ElementCode::None);
    EXPECT_LT(plain.score, ShotScorer::kWin);
    request.shotBoosters = {{c.booster, c.cost}};
    const ShotPlanner::Choice choice = planner.Plan(request);
    ASSERT_TRUE(choice.valid);
    EXPECT_EQ(choice.booster, c.used ? c.booster : ElementCode::None);
    EXPECT_EQ(choice.score >= ShotScorer::kWin, c.wins);
    if (!c.used) return;
    // at that aim the booster shot does on the board what the plan foresaw
    const ShotOutcome flight = planner.Predict(request, BubbleId::Red, c.booster, choice.angle);
    ASSERT_TRUE(flight.onBoard);
    BoardSandbox sandbox(host->bubbleTemplate);
    sandbox.Load(request.board);
    const ShotOutcome landed = sandbox.Land(BubbleId::Red, c.booster, flight);
    EXPECT_EQ(landed.kitsFreed >= request.kitsLeft, c.wins);
    EXPECT_GE(landed.kitsFreed, 1);
}

INSTANTIATE_TEST_SUITE_P(Boosters, BoosterPlanTest,
                         ::testing::Combine(::testing::ValuesIn(kBoosterCases), ::testing::Values("expert", "casual")),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param);
                         });

TEST_F(ShotPlannerTest, AShotThatWinsWithoutABoosterKeepsTheBooster) {
    // A red shot into the red row frees the kit; a rainbow or an egg would pop a little more.
    BuildFixture("TinyWin.json");
    for (const char* strength : {"expert", "casual"}) {
        SCOPED_TRACE(strength);
        BotSettings settings = BotSettings::For(strength);
        settings.casualChoices = 1;
        ShotPlanner planner(host->bubbleTemplate, settings, 1);
        ShotPlanner::Request request = RequestFor(BubbleId::Red, -1);
        request.shotBoosters = {{ElementCode::RainbowBooster, 160}, {ElementCode::AllElements, 800}};
        const ShotPlanner::Choice choice = planner.Plan(request);
        EXPECT_GE(choice.score, ShotScorer::kWin);
        EXPECT_EQ(choice.booster, ElementCode::None);
    }
}

TEST_F(ShotPlannerTest, SuperSwapIsUsedOnAPoorHandAndItsThirdBubbleComesInWithTwoSwaps) {
    // Red in hand and no red on the board; the supply draws blue one time in eleven, and a blue
    // third bubble under the blue pair frees the kit.
    BuildFixture("RainbowKit.json");
    ShotPlanner planner(host->bubbleTemplate, BotSettings::For("expert"), 1);
    ShotPlanner::Request request = RequestFor(BubbleId::Red, BubbleId::Red);
    const float gain = planner.ThirdBubbleGain(request);
    EXPECT_GT(gain, ShotScorer::kWin / 11 - 100);
    EXPECT_LT(gain, ShotScorer::kWin / 5);
    request.superSwapCost = 80;
    EXPECT_TRUE(planner.Plan(request).superSwap);
    request.superSwapCost = gain + 1;  // dearer than it is worth
    EXPECT_FALSE(planner.Plan(request).superSwap);
    // once on, the third bubble is one of the hand: two swaps bring it in
    request.superSwapCost = -1;
    request.thirdId = BubbleId::Blue;
    const ShotPlanner::Choice choice = planner.Plan(request);
    EXPECT_FALSE(choice.superSwap);
    EXPECT_EQ(choice.swaps, 2);
    EXPECT_GE(choice.score, ShotScorer::kWin);
}

TEST_F(ShotPlannerTest, AHandThatWinsAlreadyGainsNothingFromASuperSwap) {
    BuildFixture("RainbowKit.json");
    ShotPlanner planner(host->bubbleTemplate, BotSettings::For("expert"), 1);
    ShotPlanner::Request request = RequestFor(BubbleId::Red, BubbleId::Blue);
    EXPECT_EQ(planner.ThirdBubbleGain(request), 0);
    request.superSwapCost = 0;
    const ShotPlanner::Choice choice = planner.Plan(request);
    EXPECT_FALSE(choice.superSwap);
    EXPECT_EQ(choice.swaps, 1);
    EXPECT_GE(choice.score, ShotScorer::kWin);
}

}  // namespace
