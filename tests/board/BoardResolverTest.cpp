/*
 * Tests what a landed shot does to the board: which bubbles pop, which drop and with what delays,
 * and also how supply colours and the end of play are decided. A shooting case builds a small
 * level, keeps pointers to the bubbles it cares about, then lets ShootAt attach a shot and resolve
 * the board in the same call. The results are read from the lists and counters of the fake host
 * and from the cells. The highest row number of a level is its top row.
 */
#include <set>

#include "board/BoardTestBed.h"
#include "level/BubbleIds.h"
#include "level/FixtureSource.h"

namespace {

using namespace BubbleId;
using namespace BubbleSubtype;

class BoardResolverTest : public BoardTestBed {};

TEST_F(BoardResolverTest, ThreeOfAColourPopAndTwoDoNot) {
    Build({{4, 4, Red, None, -1}, {5, 4, Red, None, -1}, {8, 4, Red, None, -1}, {0, 4, Green, None, -1}});
    Bubble* popping = ShootAt(Red, 4, 3);  // under (4,4) and (5,4)
    EXPECT_EQ(host->KillList.size(), 3u);
    EXPECT_TRUE(host->InKillList(popping));
    EXPECT_EQ(host->shootScoredCount, 1);
    EXPECT_EQ(At(4, 4), nullptr);
    EXPECT_TRUE(host->NeedExecutingBubbleList);
    // Two bubbles where the shot touches only one red: nothing pops, nothing drops.
    host->KillList.clear();
    // Starts from 2 so that the 0 below proves that the resolution reset the count.
    host->shootDropedCount = 2;
    ShootAt(Red, 8, 3);
    EXPECT_TRUE(host->KillList.empty());
    EXPECT_TRUE(host->DropList.empty());
    EXPECT_EQ(host->shootScoredCount, 0);
    EXPECT_EQ(host->shootDropedCount, 0);
}

TEST_F(BoardResolverTest, PopDelaysGrowWithDistanceFromTheShot) {
    Build({{2, 4, Red, None, -1}, {3, 4, Red, None, -1}, {4, 4, Red, None, -1}});
    Bubble* shot = ShootAt(Red, 4, 3);
    EXPECT_EQ(shot->dieDelayCount, 0);
    ASSERT_EQ(host->KillList.size(), 4u);
    // The delay is the column distance plus the row distance from the shot at (4,3): 3 for (2,4),
    // 2 for (3,4), 1 for (4,4) and 0 for the shot itself.
    for (const auto& b : host->KillList)
        EXPECT_EQ(b->dieDelayCount, std::abs(b->_positionX - 4) + std::abs(b->_positionY - 3));
}

TEST_F(BoardResolverTest, AKitInTheGroupAddsToTheDropDelay) {
    Build({{4, 4, Yellow, Kit, -1}, {5, 4, Yellow, None, -1}});
    ShootAt(Yellow, 4, 3);
    EXPECT_NEAR(BoardHost::DROP_DELAY_TIME, 0.6f + 0.06f, 1e-5f);
    // The kit is rescued by popping as a member of the group; it does not have to fall for that.
    EXPECT_EQ(host->rescued, 1);
}

TEST_F(BoardResolverTest, ALockHoldingTheColourJoinsAndReleasesItsChain) {
    FixtureSource source;
    source.Add("levels/json/Level_1_1", FixtureSource::Fixture("LocksChainsCloud.json"));
    ASSERT_TRUE(GlobalData::PreloadedMapData[1].LoadData(1));
    GlobalData::SetCurrentLevel(1);
    board->InitBubbleBoard();
    Bubble* lock = At(5, 4);
    // Pointers are taken before the shot, since cells may be empty after it. The chain runs
    // outwards from the lock at column 5, the lower column first at each step: 4, 6, 3, 7.
    const std::vector<Bubble*> chainInOrder = {At(4, 4), At(6, 4), At(3, 4), At(7, 4)};
    const std::vector<Bubble*> cloudBranch = {At(9, 2), At(9, 1), At(9, 0), At(10, 0)};
    ShootAt(Red, 4, 2);  // under the two reds of row 3

    // The shot, the two reds and the lock make four. The released chain bubbles are found in the
    // lock's ChainList and are not counted here.
    EXPECT_EQ(host->KillList.size(), 4u);
    EXPECT_TRUE(host->InKillList(lock));
    ASSERT_EQ(lock->ChainList.size(), chainInOrder.size());
    for (size_t i = 0; i < chainInOrder.size(); ++i) EXPECT_EQ(lock->ChainList[i].get(), chainInOrder[i]) << i;
    // The branch under the cloud is held by it and stays.
    for (Bubble* b : cloudBranch) {
        EXPECT_FALSE(host->InDropList(b));
        EXPECT_EQ(At(b->_positionX, b->_positionY), b);
    }
    EXPECT_TRUE(host->DropList.empty());
}

TEST_F(BoardResolverTest, ChainsNeverJoinAGroup) {
    // The chain carries Red as its data value. If it counted as a red, the shot, the bubble at
    // (4,4) and the chain would make three and pop.
    Build({{4, 4, Red, None, -1}, {5, 4, ChainRow, None, Red}});
    ShootAt(Red, 4, 3);
    EXPECT_TRUE(host->KillList.empty());
}

class ElementCodeGroupTest : public BoardResolverTest, public ::testing::WithParamInterface<int> {};

TEST_P(ElementCodeGroupTest, ABubbleCarryingAnElementCodeStaysOutOfItsColourGroup) {
    // Four reds in the top row; the third carries the code. The shot under the first and second
    // (out of the coded one's reach, which a landing beside it would set off) gathers only the
    // two reds on its side of the coded one: those three pop, and the coded bubble and the red it
    // alone links to the group stay.
    Build({{3, 4, Red, None, -1}, {4, 4, Red, None, -1}, {5, 4, Red, None, -1}, {6, 4, Red, None, -1}});
    const std::vector<Bubble*> group = {At(3, 4), At(4, 4)};
    Bubble* coded = At(5, 4);
    Bubble* beyond = At(6, 4);
    // Set by hand after Build, because a level record has no field for an element code.
    coded->effectID = GetParam();
    Bubble* shot = ShootAt(Red, 3, 3);
    EXPECT_EQ(host->KillList.size(), 3u);
    EXPECT_TRUE(host->InKillList(shot));
    for (Bubble* b : group) EXPECT_TRUE(host->InKillList(b));
    EXPECT_FALSE(host->InKillList(coded));
    EXPECT_FALSE(host->InKillList(beyond));
    EXPECT_EQ(At(5, 4), coded);
    EXPECT_EQ(At(6, 4), beyond);
}

INSTANTIATE_TEST_SUITE_P(Codes, ElementCodeGroupTest,
                         ::testing::Values(ElementCode::FireBit, ElementCode::WaterBit, ElementCode::VineBit,
                                           ElementCode::SunBit, ElementCode::FireBit + ElementCode::VineBit,
                                           ElementCode::AllElements, ElementCode::SweptByFire));

TEST_F(BoardResolverTest, AFloatingCloudClusterPopsWithTenExtraSteps) {
    Build({{6, 2, Blue, None, -1},
           {7, 2, Blue, None, -1},
           {0, 0, Cloud, None, -1},
           {1, 0, Cloud, None, -1},
           {2, 0, Cloud, None, -1}});
    const std::vector<Bubble*> clouds = {At(0, 0), At(1, 0), At(2, 0)};
    ShootAt(Blue, 6, 1);
    // Two blues, the shot and three clouds make six. The clouds lie in row 0, two rows below the
    // top row, with nothing linking them to it.
    EXPECT_EQ(host->KillList.size(), 6u);
    for (Bubble* c : clouds) {
        EXPECT_TRUE(host->InKillList(c));
        EXPECT_GE(c->dieDelayCount, 10);
        EXPECT_EQ(At(c->_positionX, c->_positionY), nullptr);
    }
    EXPECT_TRUE(board->_CloudBubbles.empty());
}

TEST_F(BoardResolverTest, PoppingTheAnchorDropsTheBranchAndFreesItsKits) {
    Build({{0, 4, Green, None, -1},
           {5, 4, Red, None, -1},
           {6, 4, Red, None, -1},
           {5, 3, Blue, None, -1},
           {5, 2, Yellow, Kit, -1}});
    Bubble* hanging = At(5, 3);
    Bubble* kit = At(5, 2);
    // The shot lands beside the reds in the top row, so three pop. The blue at (5,3) hung from
    // those reds and the kit at (5,2) hung from the blue, so both lose their hold.
    ShootAt(Red, 7, 4);
    EXPECT_TRUE(host->InDropList(hanging));
    EXPECT_TRUE(host->InDropList(kit));
    EXPECT_EQ(host->DropList.size(), 2u);
    EXPECT_EQ(host->rescued, 1);
    // Two bubbles fall but the count is 1, so it is not the length of DropList.
    EXPECT_EQ(host->shootDropedCount, 1);
    EXPECT_NEAR(board->dropTime(), 0.08f, 1e-5f);
    EXPECT_EQ(At(0, 4)->markedToKill, false);
}

TEST_F(BoardResolverTest, SupplyColoursNeverComeFromTheLastNormalBubble) {
    Build({{0, 4, Blue, None, -1}, {1, 4, Metal, None, -1}, {2, 4, Red, None, -1}, {3, 4, Yellow, None, -1}});
    std::set<int> seen;
    // Metal gives no supply colour and yellow is left out, which leaves two. With anything like
    // even odds, 300 draws make it practically certain that both turn up.
    for (int i = 0; i < 300; ++i) seen.insert(board->GetRandomColor());
    EXPECT_EQ(seen, (std::set<int>{Blue, Red}));  // yellow is last in the list
}

TEST_F(BoardResolverTest, SupplyColourOfOneOrNoNormalBubble) {
    Build({{0, 4, Metal, None, -1}, {1, 4, Pink, None, -1}});
    // A single normal bubble is also the last one, yet it is not left out here: its colour is the
    // only one to choose.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(board->GetRandomColor(), Pink);
    Build({{0, 4, Metal, None, -1}});
    // Emptying the list leaves no bubble to take a colour from, and the answer is then Blue.
    board->ClearBubbleList();
    EXPECT_EQ(board->GetRandomColor(), Blue);
}

TEST_F(BoardResolverTest, WinAndLossAfterAResolution) {
    Build({{0, 4, Blue, None, -1}});
    host->target = 1;
    // While chance is true, a target not yet reached ends nothing; the same state with chance
    // false is a defeat.
    host->chance = true;
    board->UpdateWinLose();
    EXPECT_EQ(host->victories + host->defeats, 0);
    host->chance = false;
    board->UpdateWinLose();
    EXPECT_EQ(host->defeats, 1);
    host->rescued = 1;
    // chance is still false here, yet the reached target wins, so a win takes precedence over the
    // loss.
    board->UpdateWinLose();
    EXPECT_EQ(host->victories, 1);
}

}  // namespace
