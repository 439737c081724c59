#include "gameplay/PlayFixture.h"

namespace {

using namespace BubbleId;

/// A fire shot in a play (the scroll's wait for it is a board test): a top row with a kit still
/// to free (so the play goes on) and a tail hanging down column 5, of which the fire takes the
/// top three and the rest falls.
class ElementShotPlayTest : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        MapData level = SmallLevel(12);
        level.bubbleData.clear();
        level.target = 1;
        for (int x = 0; x < 12; ++x)
            level.bubbleData.push_back({x, 4, Blue, x == 0 ? BubbleSubtype::Kit : BubbleSubtype::None, -1});
        for (int y = 3; y >= -2; --y) level.bubbleData.push_back({5, y, y % 2 ? Red : Green, BubbleSubtype::None, -1});
        GlobalData::PreloadedMapData[1] = level;
        StartAndPlay();
        board = dynamic_cast<BubbleBoard*>(c->board());
        ASSERT_NE(board, nullptr);
    }
    Bubble* Cell(int x, int y) const { return board->BubbleAtCell(x, y); }

    BubbleBoard* board = nullptr;
};

TEST_F(ElementShotPlayTest, FallingBubblesWaitForTheFire) {
    const Ref<Bubble> falling = Cell(5, -1);
    ASSERT_TRUE(falling);
    const float fallingY = falling->transform()->position().y;
    const float boardY = board->transform()->position().y;
    Bubble* shot = GameObject::Instantiate(c->BubblePrefab.get())->GetComponent<Bubble>();
    shot->SetBubbleColor(Red, 0, false, BubbleSubtype::None, -1);
    shot->effectID = ElementCode::FireBit;
    board->AddFlyingBubble(shot, 4, 3);
    EXPECT_NEAR(c->waitToFinishTime, 0.65f, 1e-5f);
    EXPECT_NEAR(GameplayController::DROP_DELAY_TIME, 0.55f, 1e-5f);
    engine.Frame();  // the board resolves: (5,3) to (5,1) pop, the rest is to fall
    EXPECT_EQ(Cell(5, -1), nullptr);
    EXPECT_TRUE(falling->markedToKill);
    // 0.55 s is 33 frames: nothing falls before, though the lists were handed over at once.
    engine.RunFrames(28);
    EXPECT_NEAR(falling->transform()->position().y, fallingY, 1e-5f);
    EXPECT_EQ(falling->transform()->parent(), board->transform());
    EXPECT_FALSE(c->DropList.empty());
    ASSERT_TRUE(engine.RunUntil([this] { return c->DropList.empty(); }, 10));
    engine.Frame();
    EXPECT_NE(falling->transform()->parent(), board->transform());  // its fall has begun
    // The board is short: its top row stays at the top limit, and the fit has nothing to do.
    EXPECT_FLOAT_EQ(board->transform()->position().y, boardY);
}

}  // namespace
