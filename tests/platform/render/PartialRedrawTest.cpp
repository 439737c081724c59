#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "RenderTestSupport.h"
#include "platform/render/SpriteRenderer.h"

using namespace rendertest;

namespace {

// A frame that nothing changed draws nothing; a change draws again only around what changed,
// and the picture then is the one a whole redraw gives.
class PartialRedrawTest : public RenderFixture {
protected:
    SpriteRenderer* MakeSprite(const char* sprite, Vector3 position, Color tint = Color::White()) {
        GameObject* obj = GameObject::Create(sprite);
        obj->transform().localPosition = position;
        obj->transform().localScale = {10, 10, 1};
        auto* sr = obj->AddComponent<SpriteRenderer>();
        EXPECT_TRUE(sr->SetSpriteName(sprite));
        sr->color = tint;
        return sr;
    }
    // Pixels of the last frame that differ by more than a few units from a whole redraw of it.
    int DifferentFromAWholeRedraw() {
        const std::vector<uint32_t> partial = pixels;
        render->Invalidate();
        RenderFrame();
        int differ = 0;
        for (size_t i = 0; i < partial.size(); ++i) {
            const uint32_t a = partial[i], b = pixels[i];
            for (int shift = 0; shift < 24; shift += 8) {
                const int d = static_cast<int>((a >> shift) & 0xff) - static_cast<int>((b >> shift) & 0xff);
                if (d > 3 || d < -3) {
                    ++differ;
                    break;
                }
            }
        }
        return differ;
    }
    long long ScreenArea() const { return static_cast<long long>(width) * height; }
};

TEST_F(PartialRedrawTest, AStaticSceneDrawsNothingOnceDrawn) {
    MakeSprite("quadrants", {-2, 0, 0});
    MakeSprite("white", {2, 1, 0}, {1, 0, 0, 0.5f});
    RenderFrame();
    EXPECT_GT(render->drawCalls(), 0);
    EXPECT_EQ(render->pixelsDrawn(), ScreenArea()) << "the first frame is drawn whole";
    const std::vector<uint32_t> first = pixels;
    for (int i = 0; i < 3; ++i) {
        engine.Frame();
        EXPECT_FALSE(render->Render()) << "frame " << i;
        EXPECT_EQ(render->drawCalls(), 0);
        EXPECT_EQ(render->pixelsDrawn(), 0);
    }
    RenderFrame();
    EXPECT_EQ(pixels, first) << "the picture stays";
}

struct ChangeCase {
    const char* name;
    std::function<void(SpriteRenderer& a, SpriteRenderer& b, Camera& camera)> change;
    bool whole;  // the whole picture must be drawn again
};

TEST_F(PartialRedrawTest, EveryKindOfChangeIsDrawnAndMatchesAWholeRedraw) {
    const ChangeCase cases[] = {
        {"moved", [](SpriteRenderer& a, SpriteRenderer&, Camera&) { a.transform()->localPosition = {-1.5f, 0.5f, 0}; }, false},
        {"rotated", [](SpriteRenderer& a, SpriteRenderer&, Camera&) { a.transform()->localRotation = 30; }, false},
        {"tinted", [](SpriteRenderer& a, SpriteRenderer&, Camera&) { a.color = {0, 1, 0, 1}; }, false},
        {"deactivated", [](SpriteRenderer& a, SpriteRenderer&, Camera&) { a.gameObject()->SetActive(false); }, false},
        {"other sprite", [](SpriteRenderer& a, SpriteRenderer&, Camera&) { a.SetSpriteName("white"); }, false},
        {"brought to the front", [](SpriteRenderer& a, SpriteRenderer&, Camera&) { a.sortingOrder = 5; }, false},
        {"camera moved", [](SpriteRenderer&, SpriteRenderer&, Camera& c) { c.transform()->localPosition = {1, 0, -10}; }, false},
        {"background", [](SpriteRenderer&, SpriteRenderer&, Camera& c) { c.backgroundColor = {0, 0, 1, 1}; }, true},
    };
    for (const ChangeCase& c : cases) {
        // a and b overlap, b on top, so a change of their order shows.
        SpriteRenderer* a = MakeSprite("quadrants", {-2, 0, 0});
        SpriteRenderer* b = MakeSprite("white", {-1.6f, 0.2f, 0}, {1, 1, 1, 0.6f});
        camera->transform()->localPosition = {0, 0, -10};
        camera->backgroundColor = Color::Black();
        render->Invalidate();
        RenderFrame();
        const std::vector<uint32_t> before = pixels;
        c.change(*a, *b, *camera);
        engine.Frame();
        EXPECT_TRUE(render->Render()) << c.name;
        if (c.whole) EXPECT_EQ(render->pixelsDrawn(), ScreenArea()) << c.name;
        else EXPECT_LT(render->pixelsDrawn(), ScreenArea() / 4) << c.name;
        RenderFrame();  // nothing more changed: reads the picture the change drew
        EXPECT_NE(pixels, before) << c.name;
        EXPECT_EQ(render->pixelsDrawn(), 0) << c.name << ": drawn once, then left alone";
        EXPECT_EQ(DifferentFromAWholeRedraw(), 0) << c.name;
        GameObject::Destroy(a->gameObject());
        GameObject::Destroy(b->gameObject());
        engine.Frame();
    }
}

TEST_F(PartialRedrawTest, AMovingSpriteKeepsDrawingOnlyAroundItself) {
    MakeSprite("quadrants", {-3, -3, 0});
    MakeSprite("white", {3, 3, 0}, {0, 0, 1, 1});
    SpriteRenderer* mover = MakeSprite("white", {-3, 2, 0}, {1, 1, 0, 0.8f});
    RenderFrame();
    for (int frame = 1; frame <= 30; ++frame) {
        mover->transform()->localPosition = {-3 + 0.2f * frame, 2, 0};
        engine.Frame();
        ASSERT_TRUE(render->Render()) << "frame " << frame;
        EXPECT_GT(render->pixelsDrawn(), 0);
        EXPECT_LT(render->pixelsDrawn(), ScreenArea() / 10) << "frame " << frame;
    }
    RenderFrame();
    EXPECT_EQ(DifferentFromAWholeRedraw(), 0);
}

// Triangles alike in two frames draw other pixels when a texture under them changed (the glyph
// cache adds glyphs, an atlas is loaded again): then the whole picture is drawn.
TEST_F(PartialRedrawTest, ATextureMadeOrChangedDrawsTheWholePictureOnce) {
    MakeSprite("quadrants", {-2, 0, 0});
    RenderFrame();
    EXPECT_FALSE(render->Render());
    ASSERT_TRUE(render->LoadAtlas(TestAtlasFolder()));
    EXPECT_TRUE(render->Render());
    EXPECT_EQ(render->pixelsDrawn(), ScreenArea());
    EXPECT_FALSE(render->Render()) << "and then it is left alone again";
}

}  // namespace
