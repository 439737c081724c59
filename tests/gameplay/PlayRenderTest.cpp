/*
 * Plays one shot with the software renderer attached and checks that the drawn frames need no
 * placeholder art. The fixture's scene gets a thrower and an aiming arrow before play starts. The
 * scene is then drawn twice, once while the guide bends at the wall and once after the shot has
 * joined the board. Both pictures are saved only if KR_TEST_PNG_DIR names a folder.
 */
#include <cstdlib>
#include <memory>

#include "gameplay/PlayFixture.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SdlRenderBackend.h"
#include "platform/render/SpriteRenderer.h"

namespace {

// The play drawn headless while the player aims toward the right wall: board, supply, thrower
// and the dotted guide with its mirrored extension.
class PlayRenderTest : public PlayFixture {
protected:
    // Derived members are destroyed before the base's engine, so without this the scene objects
    // would outlive the renderer. The world is emptied first, then the renderer goes, and last the
    // backend it was built on.
    void TearDown() override {
        PlayFixture::TearDown();
        engine.world().Clear();
        render.reset();
        backend.reset();
    }
    ArrowController* MakeArrow() {
        GameObject* dot = GameObject::CreateTemplate("dot");
        dot->AddComponent<SpriteRenderer>()->SetSpriteName("aim_dot_white");
        dot->transform().localScale = {0.6f, 0.6f, 1};
        GameObject* obj = At("arrow", kLoaded);
        auto* arrow = obj->AddComponent<ArrowController>();
        arrow->DotObject = dot;
        arrow->lengthNormal = 40;
        arrow->partsContainer = GameObject::Create("parts", &obj->transform());
        arrow->extender = GameObject::Create("extender", &obj->transform());
        // Inside this loop c is a colour name and hides the controller member c. Each entry
        // becomes a sprite name such as aim_dot_blue.
        for (const char* c : {"blue", "red", "yellow", "green", "white", "pink", "purple"})
            arrow->colorPack.push_back(std::string("aim_dot_") + c);
        return arrow;
    }
    std::unique_ptr<SdlRenderBackend> backend;
    std::unique_ptr<RenderSystem> render;
};

TEST_F(PlayRenderTest, AimingTowardTheWallIsDrawnWithoutPlaceholders) {
    backend = SdlRenderBackend::CreateSoftware(540, 960);
    ASSERT_NE(backend, nullptr);
    render = std::make_unique<RenderSystem>(*backend);
    ASSERT_TRUE(render->LoadAtlas());
    // Replaces the fixture's level 1. It has to happen before StartAndPlay, which starts the game
    // on the current level.
    GlobalData::SetCurrentLevel(12);
    GlobalData::PreloadedMapData[12] = SmallLevel(12);
    GlobalData::PreloadedMapData[12].target = 1;  // a kit to save keeps the level going
    GameObject* thrower = At("thrower", {0.9f, -4.1f, 0});
    c->skeAnim = thrower->AddComponent<SkeletonAnimation>("thrower");
    c->_shootArrow = MakeArrow();
    StartAndPlay();
    Input::InjectPress(Screen({0.5f, -2, 0}));
    engine.Frame();
    // Seen from the loaded slot this point is 1.6 to the right and 1.6 up, a 45 degree aim that
    // meets the right wall and so needs the extended guide.
    Input::InjectMove(Screen({1.6f, -2.2f, 0}));
    engine.RunFrames(2);
    ASSERT_TRUE(c->_displayingArrow);
    EXPECT_EQ(c->_shootArrow->needExtend, 1);
    render->Render();
    if (const char* out = std::getenv("KR_TEST_PNG_DIR")) render->SaveScreenshot(std::string(out) + "/play_aiming.png");
    EXPECT_EQ(render->placeholdersDrawn(), 0);
    // 18 is the small level's bubble count, 12 + 6. In all, more than 30 graphics must be drawn.
    EXPECT_GT(render->graphicsDrawn(), 18 + 2 + 10);

    // The throw: off the right wall and into the board, then the next bubble is loaded.
    const size_t before = c->board()->GetBubbleList()->size();
    Input::InjectRelease(Screen({1.6f, -2.2f, 0}));
    // The first of these frames handles the release, and the 12 after it cover the 0.2 s at 60
    // frames a second.
    engine.RunFrames(13);  // the throw leaves 0.2 s after the release
    ASSERT_TRUE(c->isShooting);
    // Waits for the next bubble to come to rest as well, so the second picture does not catch it
    // between slots.
    ASSERT_TRUE(engine.RunUntil([this] { return !c->isShooting && c->_loadedBubble && !c->_loadedBubble->isMoving; }, 600));
    // One bubble more means that the shot stuck to the board and popped nothing.
    EXPECT_EQ(c->board()->GetBubbleList()->size(), before + 1);
    render->Render();
    if (const char* out = std::getenv("KR_TEST_PNG_DIR")) render->SaveScreenshot(std::string(out) + "/play_landed.png");
    EXPECT_EQ(render->placeholdersDrawn(), 0);
}

}  // namespace
