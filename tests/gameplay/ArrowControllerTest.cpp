#include "gameplay/PlayFixture.h"
#include "platform/render/SpriteRenderer.h"

namespace {

class ArrowControllerTest : public PlayFixture {
protected:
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
    EXPECT_NEAR(arrow->extender->transform().rotation(), 120, 1e-3);
    EXPECT_EQ(ArrowController::punchPosition, Vector3{});
}

}  // namespace
