/*
 * Checks how a canvas turns the screen size into a scale, and how anchors, pivots, sizes and
 * parents turn into screen positions. Tests set the screen size, build a canvas with rects under
 * it and compare ScreenOf results, in screen pixels, with values worked out by hand. Where the
 * canvas scale is not 1, results are divided by it to get back to reference pixels. A canvas that
 * already exists when the screen changes needs Refresh before its new layout is read.
 */
#include <gtest/gtest.h>

#include "UITestSupport.h"
#include "platform/core/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

using namespace uitest;

namespace {

// One device and the canvas it should give. The scale is the smaller of width / 480 and height /
// 800: for 1536 x 2048 that is min(3.2, 2.56) = 2.56, and the canvas becomes 1536 / 2.56 = 600 by
// 800.
struct ScaleCase {
    const char* device;
    int width, height;
    float scale;            // screen pixels per reference pixel
    float canvasW, canvasH;  // the canvas in reference pixels
};

// Expand keeps the 480 x 800 reference in view: phones match the width, tablets the height.
const ScaleCase kScaleCases[] = {
    {"reference", 480, 800, 1.0f, 480, 800},
    {"9:16 phone", 1080, 1920, 2.25f, 480, 853.33f},
    {"9:19.5 phone", 1080, 2340, 2.25f, 480, 1040},
    {"9:21 phone", 1080, 2520, 2.25f, 480, 1120},
    {"3:4 tablet", 1536, 2048, 2.56f, 600, 800},
    {"headless default", 540, 960, 1.125f, 480, 853.33f},
};

class CanvasLayoutTest : public UIFixture {};

TEST_F(CanvasLayoutTest, ExpandFitsTheReferenceOnEveryPortraitScreen) {
    for (const auto& c : kScaleCases) {
        // The size is set before the canvas is made, so each canvas is laid out for its own device
        // and no Refresh is needed.
        Screen::SetSize(c.width, c.height);
        Canvas* canvas = MakeCanvas(c.device);
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-3f) << c.device;
        const Vector2 size = canvas->rectTransform()->size();
        EXPECT_NEAR(size.x, c.canvasW, 0.01f) << c.device;
        EXPECT_NEAR(size.y, c.canvasH, 0.01f) << c.device;
        EXPECT_GE(size.x, 480 - 0.01f) << c.device << ": the reference width is always visible";
        EXPECT_GE(size.y, 800 - 0.01f) << c.device << ": the reference height is always visible";
    }
}

TEST_F(CanvasLayoutTest, MatchBlendsWidthAndHeightGeometrically) {
    const Vector2 ref{480, 800}, screen{960, 800};  // width scale 2, height scale 1
    EXPECT_FLOAT_EQ(Canvas::ScaleFactor(screen, ref, ScreenMatchMode::MatchWidthOrHeight, 0), 2);
    EXPECT_FLOAT_EQ(Canvas::ScaleFactor(screen, ref, ScreenMatchMode::MatchWidthOrHeight, 1), 1);
    // Half way between 2 and 1 is the geometric mean, 2^0.5 x 1^0.5 = 1.414; a plain average would
    // give 1.5 and fail here.
    EXPECT_NEAR(Canvas::ScaleFactor(screen, ref, ScreenMatchMode::MatchWidthOrHeight, 0.5f), std::sqrt(2.0f), 1e-5f);
    EXPECT_FLOAT_EQ(Canvas::ScaleFactor(screen, {0, 0}, ScreenMatchMode::Expand, 0), 1) << "a bad reference falls back to 1";
}

// The inputs of one rect and where it must land. The size is the span between the anchors plus
// sizeDelta, and the pivot point sits at position from the anchors. For the bottom bar the width
// is 480 - 20 = 460, centred on x 240, so it runs from 10 to 470.
struct AnchorCase {
    const char* what;
    Vector2 anchorMin, anchorMax, pivot, position, sizeDelta;
    Rect expected;  // reference pixels from the canvas's bottom-left corner
};

TEST_F(CanvasLayoutTest, AnchorsPlaceRectsOnAnyScreen) {
    const float h = 1120;  // a 9:21 phone: the canvas is 480 x 1120
    const AnchorCase cases[] = {
        {"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {190, h / 2 - 25, 100, 50}},
        {"top-right corner, inset", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {60, 40}, {410, h - 60, 60, 40}},
        {"bottom bar stretched", {0, 0}, {1, 0}, {0.5f, 0}, {0, 5}, {-20, 90}, {10, 5, 460, 90}},
        {"full screen dimmer", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0, 480, h}},
        {"top half, pivot low", {0, 0.5f}, {1, 1}, {0.5f, 0}, {0, 0}, {0, 0}, {0, h / 2, 480, h / 2}},
    };
    // The scale is 1080 / 480 = 2.25 and the height 2520 / 2.25 = 1120, the h used in the table.
    Screen::SetSize(1080, 2520);
    Canvas* canvas = MakeCanvas("canvas");
    for (const auto& c : cases) {
        auto* rt = RectTransform::Of(GameObject::Create(c.what, canvas->transform()));
        rt->anchorMin = c.anchorMin;
        rt->anchorMax = c.anchorMax;
        rt->pivot = c.pivot;
        rt->sizeDelta = c.sizeDelta;
        rt->SetAnchoredPosition(c.position);
        const Rect r = rt->rect();
        const float s = canvas->scaleFactor();
        // rect() is in the rect's own space, so both corners go through ScreenOf first. Dividing
        // by the scale then makes them comparable with the table; checking both corners covers
        // place and size together.
        const Vector2 lo = ScreenOf(rt, r.min()) / s, hi = ScreenOf(rt, r.max()) / s;
        EXPECT_NEAR(lo.x, c.expected.x, 0.01f) << c.what;
        EXPECT_NEAR(lo.y, c.expected.y, 0.01f) << c.what;
        EXPECT_NEAR(hi.x, c.expected.xMax(), 0.01f) << c.what;
        EXPECT_NEAR(hi.y, c.expected.yMax(), 0.01f) << c.what;
    }
}

TEST_F(CanvasLayoutTest, AnchoredPositionSurvivesAScreenChange) {
    Screen::SetSize(480, 800);
    Canvas* canvas = MakeCanvas("canvas");
    // The last argument anchors the rect to the top-right corner, so its place is 480 - 30 = 450
    // and 800 - 30 = 770.
    RectTransform* corner = MakeRect("corner", canvas->transform(), {-30, -30}, {40, 40}, {1, 1});
    EXPECT_NEAR(ScreenOf(corner).x, 450, 0.01f);
    EXPECT_NEAR(ScreenOf(corner).y, 770, 0.01f);
    Screen::SetSize(480, 1120);  // taller: the corner follows the top
    // No frame is run here, so Refresh makes the canvas take up the new size. The corner then sits
    // at 1120 - 30 = 1090 while its anchored position stays as it was.
    canvas->Refresh();
    EXPECT_NEAR(ScreenOf(corner).y, 1090, 0.01f);
    EXPECT_EQ(corner->anchoredPosition(), Vector2(-30, -30));
}

TEST_F(CanvasLayoutTest, NestedRectsFollowTheirParentsSize) {
    Canvas* canvas = MakeCanvas("canvas");
    RectTransform* panel = MakeRect("panel", canvas->transform(), {0, 0}, {300, 200});
    RectTransform* close = MakeRect("close", panel->transform(), {-10, -10}, {30, 30}, {1, 1});
    EXPECT_NEAR(ScreenOf(close).x, 240 + 150 - 10, 0.01f);
    // Writing sizeDelta is enough for children to follow: the next ScreenOf already sees the right
    // edge at 240 + 200, with no Refresh or frame.
    panel->sizeDelta = {400, 200};
    EXPECT_NEAR(ScreenOf(close).x, 240 + 200 - 10, 0.01f) << "the close button stays in the grown panel's corner";
    EXPECT_EQ(close->anchoredPosition(), Vector2(-10, -10));
}

TEST_F(CanvasLayoutTest, TransformScaleAndMovesApplyToTheWholeSubtree) {
    Canvas* canvas = MakeCanvas("canvas");
    RectTransform* popup = MakeRect("popup", canvas->transform(), {0, 0}, {300, 300});
    RectTransform* button = MakeRect("button", popup->transform(), {100, 0}, {40, 40});
    // Scale acts about the popup's place at the canvas centre, so the button's offset of 100
    // becomes 50, while its own anchored position is not involved.
    popup->transform()->localScale = {0.5f, 0.5f, 1};  // a scale-in clip half way
    EXPECT_NEAR(ScreenOf(button).x, 240 + 50, 0.01f);
    popup->transform()->localPosition = {0, 100, 0};  // a clip moving it by hand
    EXPECT_EQ(popup->anchoredPosition(), Vector2(0, 100)) << "a move made to the transform is adopted";
    // The button has no vertical offset of its own, so the popup's half scale does not affect this
    // value: 400 + 100.
    EXPECT_NEAR(ScreenOf(button).y, 400 + 100, 0.01f);
}

TEST_F(CanvasLayoutTest, ReparentingThatKeepsTheWorldPlaceKeepsIt) {
    Canvas* canvas = MakeCanvas("canvas");
    RectTransform* left = MakeRect("left", canvas->transform(), {-100, 0}, {200, 200}, {0, 0.5f});
    RectTransform* right = MakeRect("right", canvas->transform(), {-50, 0}, {100, 300}, {1, 0.5f});
    // The coin hangs from the left panel's top-right corner, which is at x 0, so it starts at x
    // 10.
    RectTransform* coin = MakeRect("coin", left->transform(), {10, 20}, {30, 30}, {1, 1});
    const Vector2 before = ScreenOf(coin);
    // The true argument keeps the world place, so the anchored position has to be recomputed. The
    // new parent's right edge is at x 480, which turns 10 into 10 - 480 = -470.
    coin->transform()->SetParent(right->transform(), true);
    const Vector2 after = ScreenOf(coin);
    EXPECT_NEAR(after.x, before.x, 0.01f);
    EXPECT_NEAR(after.y, before.y, 0.01f);
    EXPECT_NEAR(coin->anchoredPosition().x, before.x - 480, 0.01f) << "now counted from the right panel's corner";
}

TEST_F(CanvasLayoutTest, CopiesKeepTheirAnchoredPositionUnderANewParent) {
    Canvas* canvas = MakeCanvas("canvas");
    GameObject* prefab = GameObject::CreateTemplate("badge");
    // The template has no canvas above it, so its anchored position has no parent size to resolve
    // against until a copy is placed.
    RectTransform* rt = RectTransform::Of(prefab);
    rt->anchorMin = rt->anchorMax = {0, 1};
    rt->SetAnchoredPosition({20, -20});
    GameObject* copy = GameObject::Instantiate(prefab, canvas->transform());
    RectTransform* placed = copy->GetComponent<RectTransform>();
    // Anchored to the top-left corner, the copy lands at 0 + 20 and 800 - 20 = 780.
    EXPECT_NEAR(ScreenOf(placed).x, 20, 0.01f);
    EXPECT_NEAR(ScreenOf(placed).y, 780, 0.01f);
}

}  // namespace
