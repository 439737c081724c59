/*
 * Draws small scenes through the render fixture and probes single pixels and draw counters to
 * check how sprites are placed, ordered, tinted, flipped, hidden, batched and substituted. A test
 * sets up its sprites, calls RenderFrame and then reads the picture, so a change to a sprite shows
 * only after another RenderFrame. Pixel y grows upwards, as world y does. The last test also
 * changes the static substitution table and empties it again before it ends.
 */
#include <gtest/gtest.h>

#include <string>
#include <unordered_map>

#include "RenderTestSupport.h"
#include "platform/core/Log.h"
#include "platform/render/SpriteLookup.h"
#include "platform/render/SpriteRenderer.h"

using namespace rendertest;

namespace {

// 200 x 200 pixels, camera half-height 5: 20 pixels per world unit, world origin at (100, 100).
class SpriteRendererTest : public RenderFixture {
protected:
    // The sprite name doubles as the object's name and must be known, or the expectation here
    // fails; the test of a missing sprite therefore builds its object by hand.
    SpriteRenderer* MakeSprite(const char* sprite, Vector3 position, float scale = 10, Color tint = Color::White()) {
        GameObject* obj = GameObject::Create(sprite);
        obj->transform().localPosition = position;
        obj->transform().localScale = {scale, scale, 1};
        auto* sr = obj->AddComponent<SpriteRenderer>();
        EXPECT_TRUE(sr->SetSpriteName(sprite));
        sr->color = tint;
        return sr;
    }
};

TEST_F(SpriteRendererTest, SpriteLandsWhereTheCameraShowsIt) {
    camera->transform()->localPosition = {1, 0, -10};
    MakeSprite("white", {2, -1, 0});  // 0.8 units = 16 px wide, centred at screen (120, 80)
    RenderFrame();
    EXPECT_TRUE(Near(At(120, 80), kWhite)) << At(120, 80);
    // The sprite covers 8 px either side of its centre, so 6 px out is still white, while 131 and
    // 69 are 11 px out and must stay black.
    EXPECT_TRUE(Near(At(126, 86), kWhite)) << At(126, 86);
    EXPECT_TRUE(Near(At(131, 80), kBlack)) << At(131, 80);
    EXPECT_TRUE(Near(At(120, 69), kBlack)) << At(120, 69);
    EXPECT_EQ(render->placeholdersDrawn(), 0);
}

TEST_F(SpriteRendererTest, PivotAndRotationPlaceTheSprite) {
    SpriteRenderer* sr = MakeSprite("bottom_pivot", {0, 0, 0});
    RenderFrame();
    EXPECT_TRUE(Near(At(100, 110), kWhite)) << "stands above its pivot";
    EXPECT_TRUE(Near(At(100, 95), kBlack));
    // A quarter turn carries the point 10 px above the pivot to 10 px left of it, so (90, 100)
    // turns white and (100, 110) goes black.
    sr->transform()->localRotation = 90;  // counter-clockwise: it now lies to the left
    RenderFrame();
    EXPECT_TRUE(Near(At(90, 100), kWhite)) << At(90, 100);
    EXPECT_TRUE(Near(At(100, 110), kBlack)) << At(100, 110);
}

// Sprite a is red and created first, b is blue and created second; aOnTop tells which colour must
// win where they overlap.
struct OrderCase {
    int orderA;
    float zA;
    int orderB;
    float zB;
    bool aOnTop;
};

TEST_F(SpriteRendererTest, SortingOrderThenDepthThenCreationDecideWhatIsOnTop) {
    const OrderCase cases[] = {
        {1, 0, 0, 0, true},    // higher sorting order on top though created first
        {0, 1, 0, 0, false},   // same order: larger z is further back
        {0, -1, 0, 0, true},
        {0, 0, 0, 0, false},   // full tie: the later one on top
        {0, 5, -1, -5, true},  // sorting order beats depth
    };
    for (const auto& c : cases) {
        SpriteRenderer* a = MakeSprite("white", {0, 0, c.zA}, 10, {1, 0, 0, 1});
        // The 0.2 units shift b by 4 px: a spans x 92 to 108 and b 96 to 112, so the probe at x
        // 104 lies inside both and shows the one on top.
        SpriteRenderer* b = MakeSprite("white", {0.2f, 0, c.zB}, 10, {0, 0, 1, 1});
        a->sortingOrder = c.orderA;
        b->sortingOrder = c.orderB;
        RenderFrame();
        EXPECT_TRUE(Near(At(104, 100), c.aOnTop ? kRed : kBlue))
            << "case " << c.orderA << "/" << c.zA << " vs " << c.orderB << "/" << c.zB << ": " << At(104, 100);
        // Both sprites have to be gone before the next case, or the old pair would still take part
        // in the order at the probed pixel.
        GameObject::Destroy(a->gameObject());
        GameObject::Destroy(b->gameObject());
        engine.Frame();
    }
}

TEST_F(SpriteRendererTest, TintMultipliesAndAlphaBlends) {
    MakeSprite("white", {-2, 0, 0}, 10, {1, 0.5f, 0, 1});
    MakeSprite("white", {2, 0, 0}, 10, {0, 0, 1, 0.5f});
    RenderFrame();
    // The first tint halves green, 255 * 0.5 rounding to 128; the second keeps full blue but
    // blends it at half alpha over black, which also gives 128.
    EXPECT_TRUE(Near(At(60, 100), {255, 128, 0})) << At(60, 100);
    EXPECT_TRUE(Near(At(140, 100), {0, 0, 128})) << At(140, 100);
}

TEST_F(SpriteRendererTest, FlipMirrorsAboutThePivot) {
    struct FlipCase {
        bool x, y;
        Rgb topLeft;
    };
    const FlipCase cases[] = {{false, false, kRed}, {true, false, kGreen}, {false, true, kBlue}, {true, true, kYellow}};
    SpriteRenderer* sr = MakeSprite("quadrants", {0, 0, 0});  // 16 px: quadrants 8 px wide
    for (const auto& c : cases) {
        sr->flipX = c.x;
        sr->flipY = c.y;
        RenderFrame();
        // The probe is 4 px left of and 4 px above the centre, inside the top-left quadrant. A
        // flip in x brings the top-right colour there, a flip in y the bottom-left one, and both
        // together the bottom-right one.
        EXPECT_TRUE(Near(At(96, 104), c.topLeft)) << "flip " << c.x << c.y << ": " << At(96, 104);
    }
}

TEST_F(SpriteRendererTest, HiddenOrInactiveSpritesAreNotDrawn) {
    SpriteRenderer* hidden = MakeSprite("white", {-2, 0, 0});
    SpriteRenderer* inactive = MakeSprite("white", {2, 0, 0});
    hidden->SetVisible(false);
    inactive->gameObject()->SetActive(false);
    RenderFrame();
    // Counting over the whole picture catches a sprite drawn in any place, which probing the two
    // expected spots would not.
    EXPECT_EQ(CountNot(kBlack, 0, 0, width, height), 0);
    hidden->SetVisible(true);
    inactive->gameObject()->SetActive(true);
    RenderFrame();
    EXPECT_TRUE(Near(At(60, 100), kWhite));
    EXPECT_TRUE(Near(At(140, 100), kWhite));
}

TEST_F(SpriteRendererTest, MissingSpriteLogsOnceAndDrawsACountedPlaceholder) {
    GameObject* obj = GameObject::Create("ghost");
    obj->transform().localScale = {2, 2, 1};  // the placeholder is one unit square: 40 px here
    auto* sr = obj->AddComponent<SpriteRenderer>();
    EXPECT_FALSE(sr->SetSpriteName("no_such_sprite"));
    // The repeated name and the two frames below give a missing sprite several chances to log
    // again, yet the error count must stay at 1.
    EXPECT_FALSE(sr->SetSpriteName("no_such_sprite"));
    RenderFrame();
    RenderFrame();
    EXPECT_EQ(Log::ErrorCount(), 1);
    EXPECT_TRUE(Log::Contains("no_such_sprite"));
    // Two frames were drawn but the count is 1, so it covers the last frame and does not add up.
    EXPECT_EQ(render->placeholdersDrawn(), 1);
    int magenta = 0;
    // The square spans 80 to 120; staying 2 px inside avoids its edges and leaves 36 * 36 = 1296
    // pixels, half of them 648, well within the two limits.
    for (int y = 82; y < 118; ++y)
        for (int x = 82; x < 118; ++x) magenta += Near(At(x, y), kMagenta) ? 1 : 0;
    EXPECT_GT(magenta, 300) << "about half of the square is magenta";
    EXPECT_LT(magenta, 1000);
}

TEST_F(SpriteRendererTest, SpritesOfOnePageShareOneDrawCall) {
    // Two different sprites alternate at x -4, -2, 0, 2 and 4, so the single draw call cannot come
    // from repeating one picture.
    for (int i = 0; i < 5; ++i) MakeSprite(i % 2 ? "white" : "quadrants", {-4.0f + 2 * i, 0, 0});
    RenderFrame();
    EXPECT_EQ(render->graphicsDrawn(), 5);
    EXPECT_EQ(render->drawCalls(), 1);
}

TEST_F(SpriteRendererTest, WithoutCameraTheFrameIsBlackAndNoSpriteIsDrawn) {
    camera->backgroundColor = {0, 1, 0, 1};
    MakeSprite("white", {0, 0, 0});
    RenderFrame();
    // Seeing green first proves that the camera's background reaches the screen, so the black
    // picture later is due to the disabled camera.
    EXPECT_TRUE(Near(At(10, 10), kGreen));
    camera->SetEnabled(false);
    RenderFrame();
    EXPECT_EQ(CountNot(kBlack, 0, 0, width, height), 0);
    EXPECT_EQ(render->graphicsDrawn(), 0);
}

}  // namespace

// The colour-blind symbols swap sprites where names are looked up; a swap that missed cached
// sprites, or stuck after being undone, would leave a board half in symbols.
TEST_F(SpriteRendererTest, SubstitutesDrawAnotherSpriteUntilUndoneAndKeepTheName) {
    SpriteRenderer* sr = MakeSprite("white", {0, 0, 0});
    // Drawing once before any substitution makes the renderer resolve the plain sprite, so the
    // steps below test a sprite already in use.
    RenderFrame();
    ASSERT_TRUE(Near(At(100, 100), kWhite)) << At(100, 100);
    struct Step {
        std::unordered_map<std::string, std::string> table;
        Rgb seen;  // at the top-left of the sprite, where the quadrants picture is red
    };
    const Step steps[] = {
        {{{"white", "quadrants"}}, kRed},
        {{}, kWhite},
        {{{"white", "no_such_sprite"}}, kWhite},  // a missing variant falls back to the sprite itself
        {{{"white", "quadrants"}}, kRed},
    };
    // The steps run in order on the same sprite, each table replacing the one before; the empty
    // one must bring white back, and the last shows that a swap works again after a failed one.
    for (const Step& step : steps) {
        SpriteLookup::SetSubstitutes(step.table);
        RenderFrame();
        EXPECT_TRUE(Near(At(95, 105), step.seen)) << At(95, 105);
        EXPECT_EQ(sr->spriteName(), "white");
    }
    // The last step leaves a table in place, which would otherwise carry over into tests that run
    // later in the same process.
    SpriteLookup::SetSubstitutes({});
    EXPECT_TRUE(SpriteLookup::substitutes().empty());
}
