/*
 * Checks which boxes of the picture a present hands to the backend. Sprites are moved and drawn
 * with Render, whose damage boxes are collected, and after Present the backend is asked which
 * boxes it was given. Several frames may be drawn before one present, so their boxes have to add
 * up, and a present with nothing drawn since sends none. The first picture, and one of a new size,
 * must be sent whole.
 */
#include <gtest/gtest.h>

#include <vector>

#include "RenderTestSupport.h"
#include "platform/core/Log.h"
#include "platform/render/NullRenderBackend.h"
#include "platform/render/SpriteRenderer.h"

using namespace rendertest;

namespace {

constexpr int kSize = 200;

// What a present sends to the screen: every box drawn since the last one, and the whole
// picture when there is no shown picture of that size to keep.
class PresentBoxesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        ASSERT_TRUE(render.LoadAtlas(TestAtlasFolder()));
        GameObject::Create("Main Camera")->AddComponent<Camera>()->backgroundColor = Color::Black();
    }
    // Runs while the engine and the renderer still exist, since the members are destroyed only
    // after TearDown.
    void TearDown() override { engine.world().Clear(); }

    SpriteRenderer* MakeSprite(Vector3 position) {
        GameObject* obj = GameObject::Create("sprite");
        obj->transform().localPosition = position;
        obj->transform().localScale = {10, 10, 1};
        auto* sr = obj->AddComponent<SpriteRenderer>();
        EXPECT_TRUE(sr->SetSpriteName("white"));
        return sr;
    }
    /// Draws the frame after moving the sprite, and returns the boxes it drew.
    std::vector<PixelBox> MoveAndDraw(SpriteRenderer& sprite, Vector3 to) {
        sprite.transform()->localPosition = to;
        engine.Frame();
        EXPECT_TRUE(render.Render());
        // A full region would stand for the whole screen, and its boxes would say nothing about
        // the sprite.
        EXPECT_FALSE(render.damage().full());
        // Returned by value, because the next Render replaces the damage.
        return render.damage().boxes();
    }
    // Goes pixel by pixel, so a drawn box also counts as shown when several shown boxes cover it
    // together.
    static bool Shown(const std::vector<PixelBox>& shown, const PixelBox& drawn) {
        for (int y = drawn.y0; y < drawn.y1; ++y)
            for (int x = drawn.x0; x < drawn.x1; ++x) {
                bool in = false;
                for (const PixelBox& b : shown) in = in || (x >= b.x0 && x < b.x1 && y >= b.y0 && y < b.y1);
                if (!in) return false;
            }
        return true;
    }

    Engine engine;
    // Declared before the renderer that is built on it, and so destroyed after it.
    NullRenderBackend backend{kSize, kSize};
    RenderSystem render{backend};
};

TEST_F(PresentBoxesTest, FramesDrawnBeforeOnePresentAreAllShown) {
    SpriteRenderer* left = MakeSprite({-5, 0, 0});
    SpriteRenderer* right = MakeSprite({5, 0, 0});
    render.Render();
    render.Present();
    EXPECT_TRUE(backend.presentedWhole()) << "the first frame is shown whole";
    // Two frames are drawn with no present between them. Sending only the last frame's damage
    // would leave the left sprite at its old place on the screen.
    std::vector<PixelBox> drawn = MoveAndDraw(*left, {-5, 4, 0});
    const std::vector<PixelBox> second = MoveAndDraw(*right, {5, -4, 0});
    drawn.insert(drawn.end(), second.begin(), second.end());
    render.Present();
    ASSERT_FALSE(backend.presentedWhole());
    long long area = 0;
    for (const PixelBox& b : backend.presentedBoxes()) area += b.area();
    EXPECT_LT(area, static_cast<long long>(kSize) * kSize / 2) << "only around the two sprites";
    for (const PixelBox& b : drawn) EXPECT_TRUE(Shown(backend.presentedBoxes(), b)) << b.x0 << "," << b.y0;
    // Nothing drawn since: nothing more to show.
    render.Present();
    EXPECT_FALSE(backend.presentedWhole());
    EXPECT_TRUE(backend.presentedBoxes().empty());
}

TEST_F(PresentBoxesTest, AFrameOfANewSizeIsShownWhole) {
    SpriteRenderer* sprite = MakeSprite({0, 0, 0});
    render.Render();
    render.Present();
    // Shows that a change at the same size is sent in part, so the whole picture later on is due
    // to the new size.
    MoveAndDraw(*sprite, {1, 0, 0});
    render.Present();
    ASSERT_FALSE(backend.presentedWhole());
    // 240 x 170: wider but lower, so neither side matches the picture shown before.
    backend.SetOutputSize(kSize + 40, kSize - 30);
    sprite->transform()->localPosition = {2, 0, 0};
    engine.Frame();
    render.Render();
    render.Present();
    EXPECT_TRUE(backend.presentedWhole());
}

}  // namespace
