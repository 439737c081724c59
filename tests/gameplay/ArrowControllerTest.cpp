/*
 * Runs the aiming guide inside a playing level and compares it with a real shot. MakeArrow builds
 * the arrow by hand and gives it to the controller; a test then creates the dots, sets an angle
 * and updates the arrow, in that order, before reading which dots show and where the line turns.
 * The last test fires a bubble at the same target and expects it to turn at the guide's point and
 * fly along its extension.
 */
#include <cmath>

#include "level/BubbleIds.h"
#include "gameplay/AimMath.h"
#include "gameplay/ArrowTrace.h"
#include "board/FlightStep.h"
#include "gameplay/PlayFixture.h"
#include "platform/render/SpriteRenderer.h"

namespace {

class ArrowControllerTest : public PlayFixture {
protected:
    // Stores a small level under the given number and makes it current before the arrow exists,
    // because the number of extension dots depends on the current level.
    ArrowController* MakeArrow(int level) {
        GlobalData::PreloadedMapData[level] = SmallLevel(12);
        GlobalData::SetCurrentLevel(level);
        GameObject* dot = GameObject::CreateTemplate("dot");
        dot->AddComponent<SpriteRenderer>();
        GameObject* obj = GameObject::Create("arrow");
        obj->transform().SetPosition(kLoaded);
        auto* arrow = obj->AddComponent<ArrowController>();
        arrow->DotObject = dot;
        arrow->partsContainer = GameObject::Create("parts", &obj->transform());
        arrow->extender = GameObject::Create("extender", &obj->transform());
        arrow->colorPack = {"dot_blue", "dot_red", "dot_yellow", "dot_green", "dot_white", "dot_pink", "dot_purple"};
        c->_shootArrow = arrow;
        return arrow;
    }
};

TEST_F(ArrowControllerTest, ExtensionIsShortBelowTheLimitLevel) {
    // The change comes between levels 9 and 10: two extension dots below it, twenty from there on.
    // The main line has 28 dots at each of these levels.
    const struct {
        int level, extension;
    } cases[] = {{9, 2}, {10, 20}, {200, 20}};
    for (const auto& t : cases) {
        ArrowController* arrow = MakeArrow(t.level);
        arrow->CreateDots();
        EXPECT_EQ(arrow->ArrowParts.size(), 28u);
        EXPECT_EQ(static_cast<int>(arrow->extenderParts.size()), t.extension);
        EXPECT_NEAR(arrow->ArrowParts[0]->transform()->localPosition.x, 0.6f, 1e-6);
    }
}

// The index points into colorPack. A water effect overrides the bubble's own colour, so a red one
// gives 4, the white dot, which the rainbow bubble uses too.
TEST_F(ArrowControllerTest, DotColoursFollowTheLoadedBubble) {
    const struct {
        int id, effect, index;
    } cases[] = {{BubbleId::Blue, ElementCode::None, 0},   {BubbleId::Green, ElementCode::None, 3},
                 {BubbleId::Red, ElementCode::WaterBit, 4}, {BubbleId::Purple, ElementCode::None, 6},
                 {BubbleId::Pink, ElementCode::None, 5},    {BubbleId::Rainbow, ElementCode::None, 4}};
    for (const auto& t : cases) EXPECT_EQ(ArrowController::DotColorIndex(t.id, t.effect), t.index) << t.id;
    ArrowController* arrow = MakeArrow(12);
    arrow->CreateDots();
    arrow->UpdateDotColor(BubbleId::Pink, ElementCode::None);
    EXPECT_EQ(arrow->ArrowParts[3]->spriteName(), "dot_pink");
    EXPECT_EQ(arrow->extenderParts[1]->spriteName(), "dot_pink");
}

TEST_F(ArrowControllerTest, LineAimedUpStopsAtTheBoardWithoutExtension) {
    StartAndPlay();
    ArrowController* arrow = MakeArrow(12);
    arrow->lengthNormal = 40;  // eight units: past the board's lowest row
    arrow->CreateDots();
    arrow->SetAngle(90);
    arrow->UpdateArrow(false);
    EXPECT_TRUE(arrow->stopped);
    EXPECT_EQ(arrow->needExtend, 0);
    EXPECT_FALSE(arrow->extender->activeSelf());
    EXPECT_FALSE(arrow->ArrowParts.back()->visible());
    EXPECT_TRUE(arrow->ArrowParts[1]->visible());
    arrow->SetAngle(60);  // toward the right wall, well below the board
    arrow->UpdateArrow(false);
    EXPECT_EQ(arrow->needExtend, 1);
    EXPECT_TRUE(arrow->extender->activeSelf());
    // A side wall mirrors the line across the vertical: 180 - 60 = 120.
    EXPECT_NEAR(arrow->extender->transform().rotation(), 120, 1e-3);
    // A turn at a wall leaves punchPosition at zero; the bumper test below reads its turning point
    // from it.
    EXPECT_EQ(ArrowController::punchPosition, Vector3{});
}

TEST_F(ArrowControllerTest, AShotTurnsWhereTheGuideTurnsAndFliesOnAlongItsExtension) {
    // A bumper along -60° hanging at the right of the second row, clear of the reds at the left.
    ArrowController* arrow = MakeArrow(12);
    // The bumper has to enter the stored level after MakeArrow has put it there and before
    // StartAndPlay builds the board from it.
    GlobalData::PreloadedMapData[12].bubbleData.push_back({9, 3, BubbleId::BumperDown60, 0, -1});
    StartAndPlay();
    arrow->lengthNormal = 40;
    arrow->CreateDots();
    Bubble* bumper = nullptr;
    for (const auto& b : *c->board()->GetBubbleList())
        if (b->IsABounce()) bumper = b.get();
    ASSERT_TRUE(bumper);
    // Aimed at the bumper's right half, the guide turns at a point that the flight's steps of
    // 0.3 from the loaded slot do not land on.
    const Vector3 target = bumper->transform()->position() + Vector3{0.12f, 0, 0};
    arrow->SetAngle(AimMath::AngleBetween(kLoaded.xy(), target.xy()));
    arrow->UpdateArrow(false);
    ASSERT_EQ(arrow->needExtend, ArrowTrace::BUMPER);
    const Vector2 turn = ArrowController::punchPosition.xy();
    // The first extension dot lies on the turning point and gives no direction, so a later dot is
    // used.
    const Vector2 along = arrow->extenderParts[2]->transform()->position().xy() - turn;
    EXPECT_LT(Vector2::Distance(arrow->extenderParts[0]->transform()->position().xy(), turn), 1e-4f);

    // Taken before the shot, so that the test follows the fired bubble whatever the slot holds
    // afterwards.
    Bubble* shot = c->_loadedBubble.get();
    c->input.ShootBubble(target);
    const Vector2 before = shot->velocity;
    const float stepsToTurn = Vector2::Distance(turn, kLoaded.xy()) / (before.Magnitude() * FlightStep::STEP_FACTOR);
    // Makes sure the turn falls between two flight steps: 10.5 steps would do, 10.1 would not. On
    // a whole step the shot would land on the point anyway and the test would prove little.
    ASSERT_GT(std::fabs(stepsToTurn - std::round(stepsToTurn)), 0.2f);
    ASSERT_TRUE(engine.RunUntil([&] { return !(shot->velocity == before); }, 120));
    // The frame of the turn steps on from the guide's turning point along its extension.
    const Vector2 expected = turn + shot->velocity * FlightStep::STEP_FACTOR;
    EXPECT_LT(Vector2::Distance(shot->transform()->position().xy(), expected), 1e-4f);
    const Vector2 dir = shot->velocity / shot->velocity.Magnitude();
    // The cross product is the length of along times the sine of the angle between the two, so the
    // scaled limit allows a sine of 0.001. It would also accept the opposite direction, which the
    // dot product below rules out.
    EXPECT_NEAR(dir.x * along.y - dir.y * along.x, 0, 1e-3f * along.Magnitude());
    EXPECT_GT(dir.x * along.x + dir.y * along.y, 0);
}

}  // namespace
