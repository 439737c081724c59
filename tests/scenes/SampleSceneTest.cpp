/*
 * Loads the sample scene into a real engine and checks how it behaves over time: falling bubbles,
 * a pulsing bubble, a swaying thrower, the drop button and the back key. Each test calls Load,
 * advances the engine frame by frame and then looks objects up by name. Drawing goes through a
 * software backend and happens only when a test calls Render. Timings count 60 frames to a second.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/app/Application.h"
#include "platform/app/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SdlRenderBackend.h"
#include "scenes/BubbleDropper.h"
#include "scenes/SampleScene.h"

namespace {

class SampleSceneTest : public ::testing::Test {
protected:
    // The log and the application state are shared by the whole process, so errors or a quit
    // request from an earlier test would otherwise count here.
    void SetUp() override {
        Log::Clear();
        Application::Reset();
        ASSERT_TRUE(backend);
        ASSERT_TRUE(render.LoadAtlas());
    }
    void TearDown() override { Application::Reset(); }

    // The scene is registered first, then loaded by name. Its objects exist when this returns, so
    // tests can find them without running a frame.
    void Load(std::function<void()> overlay = {}) {
        SampleScene::Register(engine.scenes(), std::move(overlay));
        engine.scenes().LoadScene(SampleScene::kName);
    }

    // Must stay declared before render, which is constructed from it. Destruction runs in reverse:
    // engine, render, then backend.
    std::unique_ptr<SdlRenderBackend> backend = SdlRenderBackend::CreateSoftware(540, 960);
    RenderSystem render{*backend};
    Engine engine;
};

TEST_F(SampleSceneTest, PlaysAndDrawsWithoutErrorsOrPlaceholders) {
    Load();
    for (int i = 0; i < 150; ++i) {
        engine.Frame();
        // Draws after frames 49, 99 and 149, so three moments of the scene are checked for
        // placeholders.
        if (i % 50 == 49) {
            render.Render();
            EXPECT_EQ(render.placeholdersDrawn(), 0) << "frame " << i;
        }
    }
    EXPECT_EQ(Log::ErrorCount(), 0) << (Log::Lines().empty() ? "" : Log::Lines().back().text);
    EXPECT_GT(render.graphicsDrawn(), 40);
}

TEST_F(SampleSceneTest, DroppedBubblesComeToRestOnTheShelf) {
    Load();
    engine.RunFrames(180);
    const GameObject* shelf = GameObject::Find("Shelf");
    ASSERT_NE(shelf, nullptr);
    const float shelfY = shelf->transform().position().y;
    GameObject* first = GameObject::Find("DroppedBubble");
    ASSERT_NE(first, nullptr);
    // Height alone would also fit a bubble just passing the shelf, so the speed is checked too.
    const float y = first->transform().position().y;
    EXPECT_GT(y, shelfY);
    EXPECT_LT(y, shelfY + 1);
    EXPECT_LT(first->GetComponent<Rigidbody2D>()->velocity().Magnitude(), 0.5f);
}

TEST_F(SampleSceneTest, KeepsABoundedNumberOfDroppedBubbles) {
    Load();
    engine.RunFrames(60 * 20);
    const auto* dropper = GameObject::Find("Dropper")->GetComponent<BubbleDropper>();
    EXPECT_GT(dropper->aliveCount(), 0);
    EXPECT_LE(dropper->aliveCount(), dropper->maxAlive);
}

TEST_F(SampleSceneTest, ThePulsingBubbleHopsOnceASecond) {
    Load();
    GameObject* bubble = GameObject::Find("PulsingBubble");
    ASSERT_NE(bubble, nullptr);
    const Vector3 start = bubble->transform().position();
    // The hop falls around frame 60: nothing may have moved after 59 frames, and after 61 it must
    // have.
    engine.RunFrames(59);
    EXPECT_EQ(bubble->transform().position().x, start.x);
    engine.RunFrames(2);
    EXPECT_NE(bubble->transform().position().x, start.x);
}

TEST_F(SampleSceneTest, TheThrowerSwaysInALoop) {
    Load();
    GameObject* thrower = GameObject::Find("Thrower");
    ASSERT_NE(thrower, nullptr);
    Transform* head = thrower->transform().Find("root/body/head");
    ASSERT_NE(head, nullptr);
    engine.RunFrames(30);
    const float firstCycle = head->localRotation;
    engine.RunFrames(120);  // one whole two-second cycle later
    // Without this, a head that never turns would pass the comparison below.
    EXPECT_GT(firstCycle, 1);
    EXPECT_NEAR(head->localRotation, firstCycle, 0.01f);
}

TEST_F(SampleSceneTest, TheOverlayIsAddedOnEveryLoad) {
    int overlays = 0;
    Load([&overlays] {
        ++overlays;
        GameObject::Create("Overlay");
    });
    EXPECT_NE(GameObject::Find("Overlay"), nullptr);
    // Loads again by build index instead of name; both ways must run the overlay.
    engine.scenes().LoadScene(SampleScene::kBuildIndex);
    EXPECT_EQ(overlays, 2);
    EXPECT_NE(GameObject::Find("Overlay"), nullptr);
}

TEST_F(SampleSceneTest, TappingTheDropButtonDropsAHandfulOfBubbles) {
    Load();
    engine.Frame();
    auto* dropper = GameObject::Find("Dropper")->GetComponent<BubbleDropper>();
    const int before = dropper->aliveCount();
    // The button's position serves as a screen point for the press, so the layout has to be done
    // first.
    render.Render();  // lays the canvas out on the screen
    const Vector3 spot = GameObject::Find("DropButton")->transform().position();
    Input::InjectPress({spot.x, spot.y});
    // Press and release get a frame each, so the button sees them as two separate steps of a tap.
    engine.Frame();
    Input::InjectRelease({spot.x, spot.y});
    engine.Frame();
    EXPECT_EQ(dropper->aliveCount(), before + 3);
}

TEST_F(SampleSceneTest, TheBackKeyQuits) {
    Load();
    engine.Frame();
    EXPECT_FALSE(Application::quitRequested());
    Input::InjectBack();
    // An injected key takes effect only when a frame handles it.
    engine.Frame();
    EXPECT_TRUE(Application::quitRequested());
}

}  // namespace
