/*
 * Tests how level data becomes a board: bubbles built in file order, random identifiers resolved
 * from their colour slots, cannons set up from theirs, and the camera placed for the intro. Some
 * tests load a JSON fixture as level 1, others pass a MapData built in code straight to
 * InitBubbleBoard. Random choices are checked by membership in a slot, or made certain by giving
 * the slot a single colour.
 */
#include <map>

#include "board/BoardTestBed.h"
#include "level/BubbleIds.h"
#include "board/CannonBubbleManager.h"
#include "level/FixtureSource.h"
#include "platform/render/Camera.h"

namespace {

using namespace BubbleId;
using namespace BubbleSubtype;

class BoardLevelTest : public BoardTestBed {
protected:
    // The steps depend on each other: the fixture is registered under level 1's path before
    // LoadData(1) reads it, and the current level is set before InitBubbleBoard, which here gets
    // no level passed in.
    void LoadFixture(const std::string& file) {
        source.Add("levels/json/Level_1_1", FixtureSource::Fixture(file));
        ASSERT_TRUE(GlobalData::PreloadedMapData[1].LoadData(1));
        GlobalData::SetCurrentLevel(1);
        board->InitBubbleBoard();
    }
    FixtureSource source;
};

TEST_F(BoardLevelTest, AFixtureLevelIsBuiltWithEveryBubbleInFileOrder) {
    LoadFixture("LocksChainsCloud.json");
    const MapData& level = GlobalData::PreloadedMapData[1];
    ASSERT_TRUE(board->isDoneLoading());
    ASSERT_EQ(board->_bubbleList.size(), level.bubbleData.size());
    std::map<int, int> kinds;
    for (size_t i = 0; i < board->_bubbleList.size(); ++i) {
        Bubble* b = board->_bubbleList[i].get();
        const auto& rec = level.bubbleData[i];
        // counterID equals the bubble's place in the list, which in turn follows the order of the
        // records.
        EXPECT_EQ(b->counterID, static_cast<int>(i));
        EXPECT_EQ(b->_positionX, rec[0]);
        EXPECT_EQ(b->_positionY, rec[1]);
        EXPECT_EQ(At(rec[0], rec[1]), b);
        ++kinds[b->ID];
    }
    EXPECT_EQ(kinds[ChainRow], 2);
    EXPECT_EQ(kinds[LockRow], 1);
    EXPECT_EQ(kinds[ChainEndRow], 1);
    EXPECT_EQ(kinds[ChainEnd2Row], 1);
    ASSERT_EQ(board->_CloudBubbles.size(), 1u);
    EXPECT_EQ(board->_CloudBubbles[0].get(), At(9, 2));
    Bubble* lock = At(5, 4);
    // A lock keeps its own kind in ID and in Lock, while the colour inside it is stored in
    // dataValue.
    EXPECT_EQ(lock->Lock, LockValue::Row);
    EXPECT_EQ(lock->dataValue, Red);
    ASSERT_NE(lock->AccessoryPart.get(), nullptr);
    EXPECT_EQ(At(9, 0)->subID, Kit);
    EXPECT_NE(At(9, 0)->AccessoryPart.get(), nullptr);
}

TEST_F(BoardLevelTest, RandomIdentifiersTakeAColourOfTheirSlot) {
    LoadFixture("FullLevel.json");
    const MapData& level = GlobalData::PreloadedMapData[1];
    Bubble* random = At(4, -1);  // its typeID RandomA owns random slot 0
    ASSERT_NE(random, nullptr);
    const auto& slot = level.randomlist[0];
    // The pick is random, so the test can only ask that the colour belongs to the slot.
    EXPECT_NE(std::find(slot.begin(), slot.end(), random->ID), slot.end());
    EXPECT_EQ(random->subID, Badboon);
    // A badboon on the board offers its protection booster.
    EXPECT_NE(std::find(host->antiBoosters.begin(), host->antiBoosters.end(), Badboon), host->antiBoosters.end());
}

TEST_F(BoardLevelTest, ARandomInnerColourOfALockComesFromItsSlot) {
    MapData level =
        Level({{5, 2, LockRow, None, RandomFirstSlot}, {6, 2, RandomFirstSlot, None, RandomFirstSlot + 1}});
    // 13 empty slots, of which two get one colour each. The pick then has a single possible
    // result, and a lookup in the wrong slot would show.
    level.randomlist.assign(13, {});
    level.randomlist[3] = {Yellow};  // RandomFirstSlot owns slot 3
    level.randomlist[4] = {Green};   // and the identifier after it slot 4
    board->InitBubbleBoard(level);
    EXPECT_EQ(At(5, 2)->ID, LockRow);
    EXPECT_EQ(At(5, 2)->dataValue, Yellow);
    EXPECT_EQ(At(6, 2)->ID, Yellow);
    EXPECT_EQ(At(6, 2)->dataValue, RandomFirstSlot + 1);  // only the typeID is resolved
}

TEST_F(BoardLevelTest, CannonsAreConfiguredFromTheirSlot) {
    MapData level = Level({{5, 2, CannonLast, None, -1}});
    level.canon.assign(6, {0, 1, Blue});
    // The first two numbers are the range and the frequency, and the rest are the colours the
    // cannon may fire. The other slots hold different values, so reading the wrong one for
    // CannonLast would fail the checks below.
    level.canon[5] = {7, 3, Blue, Purple};
    board->InitBubbleBoard(level);
    Bubble* cannon = At(5, 2);
    auto* gun = cannon->ShowingPart->GetComponent<CannonBubbleManager>();
    ASSERT_NE(gun, nullptr);
    EXPECT_EQ(gun->range, 7);
    EXPECT_EQ(gun->freq, 3);
    EXPECT_EQ(gun->randomrange, (std::vector<int>{Blue, Purple}));
    EXPECT_EQ(gun->_OrgPositionX, 5);
    EXPECT_EQ(gun->_OrgPositionY, 2);
    EXPECT_FLOAT_EQ(cannon->transform()->localRotation, 180);
    ASSERT_EQ(host->lstCannon.size(), 1u);
    EXPECT_EQ(host->lstCannon[0].get(), gun);
}

TEST_F(BoardLevelTest, IntroStartsWithTheTopRowOnScreenJustBelowItsRest) {
    Camera* camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
    BoardGeometry::TopLimit = 3.6f;  // a field top under a HUD, as the game scene sets it
    for (const int rows : {2, 30}) {  // a board that fits under the limit, and a tall one
        SCOPED_TRACE(rows);
        board->InitBubbleBoard(Level({{0, 0, Blue, None, -1}, {0, rows, Red, None, -1}}));
        // Height relative to the camera, which is what decides where the row appears on screen,
        // since building the board also places the camera.
        const float topRow = board->transform()->position().y - camera->transform()->position().y;
        EXPECT_NEAR(topRow, BoardGeometry::TopLimit - BubbleBoard::INTRO_HEADROOM, 1e-4f);
        // Adds a bubble's size to the row's centre, so the whole top row must be inside the view
        // and not just its middle.
        EXPECT_LT(topRow + Bubble::BUBBLE_RADIUS, camera->orthographicSize);
        // Holds for the short board too: its intro also starts with the camera raised.
        EXPECT_GT(camera->transform()->position().y, 0);
    }
}

}  // namespace
