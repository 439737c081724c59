/*
 * Runs the small display components one by one and compares the text, colour, position or enabled
 * flag they leave behind. The parallax test calls Step directly; the others create an Engine
 * before their objects, fill in the components' public fields by hand and mostly run frames before
 * they look at the result. Frame times come from hooks instead of the clock, so the frame-rate
 * texts are exact.
 */
#include <gtest/gtest.h>

#include "economy/CoinManager.h"
#include "economy/IStorePromotion.h"
#include "platform/app/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/anim/Animator.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "promotion/FPSDisplay.h"
#include "promotion/MeshAnimationAdapter.h"
#include "promotion/NewShare.h"
#include "promotion/ParallaxScrolling.h"
#include "promotion/ShareScreenshot.h"
#include "promotion/UpdateTextColor.h"
#include "promotion/VisibleController.h"
#include "promotion/fpsdisplay1.h"

TEST(FPSDisplayTest, ShowsTheAverageInTheColourOfItsBand) {
    struct Case {
        float fps;
        const char* shown;
        Color color;
    };
    // 29 and 31 lie on either side of the change from yellow to green, and 8 and 20 on either side
    // of the change from red to yellow.
    const Case cases[] = {{8, "8.00 FPS", FPSDisplay::kRed}, {20, "20.00 FPS", FPSDisplay::kYellow},
                          {45, "45.00 FPS", FPSDisplay::kGreen}, {29, "29.00 FPS", FPSDisplay::kYellow},
                          {31, "31.00 FPS", FPSDisplay::kGreen}};
    for (const Case& c : cases) {
        Engine engine;
        GameObject* obj = GameObject::Create("FPS");
        FPSDisplay* fps = obj->AddComponent<FPSDisplay>();
        fps->text = obj->AddComponent<Text>();
        fps->frameSeconds = [&c] { return 1.0f / c.fps; };
        // Enough frames to pass half a second of reported time at every rate: 8 fps gives 5 frames
        // of 0.125 s, or 0.625 s, and 45 fps gives 23 frames, or about 0.51 s.
        engine.RunFrames(static_cast<int>(c.fps * 0.5f) + 1);
        EXPECT_EQ(fps->text->text, c.shown) << c.fps;
        EXPECT_EQ(fps->text->color, c.color) << c.fps;
    }
}

TEST(FPSDisplayTest, TheSmoothedDisplayShowsRateAndMilliseconds) {
    // Format takes the frame time in seconds: 1 / 0.02 is 50 frames, and 0.02 s is 20.0 ms.
    EXPECT_EQ(fpsdisplay1::Format(0.02f), "FPS: 50 fps (20.0 ms)");
    Engine engine;
    GameObject* obj = GameObject::Create("FPS");
    fpsdisplay1* fps = obj->AddComponent<fpsdisplay1>();
    fps->text = obj->AddComponent<Text>();
    fps->frameSeconds = [] { return 0.04f; };
    engine.RunFrames(200);  // long enough for the smoothing to settle on 40 ms
    EXPECT_EQ(fps->text->text, "FPS: 25 fps (40.0 ms)");
}

TEST(ParallaxScrollingTest, StepsAndWraps) {
    struct Case {
        bool vertical;
        Vector2 at, velocity, expected;
    };
    // With VerticalParallax set, x moves and is held to VerticalLimit; without it, y moves and is
    // held to HorizontalLimit. In the second row -99.5 - 1 is -100.5, past -100, so x comes back
    // at 100.
    const Case cases[] = {
        {true, {0, 7}, {60, 0}, {1, 7}},       // one frame: Velocity / 60
        {true, {-99.5f, 7}, {-60, 0}, {100, 7}},  // out on the left, in on the right
        {true, {99.5f, 7}, {60, 0}, {-100, 7}},
        {false, {3, 49.5f}, {0, 60}, {49.5f, 50}},  // y held at its limit, x takes the old y
        {false, {3, 10}, {0, 60}, {3, 11}},
    };
    for (const Case& c : cases) {
        ParallaxScrolling p;
        p.VerticalParallax = c.vertical;
        p.VerticalLimit = {-100, 100};
        p.HorizontalLimit = {-50, 50};
        p.Velocity = c.velocity;
        EXPECT_EQ(p.Step(c.at), c.expected) << c.at.x << "," << c.at.y;
    }
}

TEST(SmallComponentsTest, TextColourAndColourKeeper) {
    Engine engine;
    GameObject* obj = GameObject::Create("Label");
    // The object stays inactive until txt and the three channels are filled in, because the colour
    // is checked straight after activation with no frame between. Channels run from 0 to 255, so
    // 51 becomes 0.2.
    obj->SetActive(false);
    Text* text = obj->AddComponent<Text>();
    UpdateTextColor* setter = obj->AddComponent<UpdateTextColor>();
    setter->txt = text;
    setter->r = 255, setter->g = 0, setter->b = 51;
    obj->SetActive(true);
    EXPECT_EQ(text->color, Color(1, 0, 0.2f, 1));

    GameObject* meshObj = GameObject::Create("Mesh");
    TextMesh* mesh = meshObj->AddComponent<TextMesh>();
    mesh->color = Color(0, 0, 1, 1);
    meshObj->AddComponent<MeshAnimationAdapter>()->mesh = mesh;
    // The first frame lets the adapter take blue as the colour to keep; the second must undo the
    // change to yellow.
    engine.Frame();
    mesh->color = Color(1, 1, 0, 1);
    engine.Frame();
    EXPECT_EQ(mesh->color, Color(0, 0, 1, 1));
}

TEST(ShareTest, PressingShareOnlySwitchesItsImageOffAndPaysNothing) {
    Engine engine;
    Log::Clear();
    CoinManager::SetBalance(40);
    GameObject* obj = GameObject::Create("Share");
    ShareScreenshot* share = obj->AddComponent<ShareScreenshot>();
    share->buttonShare = obj->AddComponent<Image>();
    NewShare* second = obj->AddComponent<NewShare>();
    engine.Frame();
    const std::string link = std::string("market://details?id=") + IStorePromotion::Current().packageName();
    EXPECT_EQ(share->mensaje, link);
    EXPECT_EQ(second->mensaje, link);
    share->ButtonShare();
    second->LoginAndShare();
    EXPECT_FALSE(share->buttonShare->enabled());
    EXPECT_EQ(CoinManager::Balance(), 40);
    second->InitCallBack();
    EXPECT_TRUE(Log::Contains("fb has been Initialized"));
    // The argument is true when the game is visible: false stops time and true starts it again.
    // The time scale is static, so ending with true also leaves it at 1.
    ShareScreenshot::OnHideGame(false);
    EXPECT_EQ(Time::timeScale(), 0);
    ShareScreenshot::OnHideGame(true);
    EXPECT_EQ(Time::timeScale(), 1);
}

TEST(VisibleControllerTest, TheAnimationRunsOnlyWhileItsObjectIsInView) {
    Engine engine;
    GameObject::Create("Main Camera")->AddComponent<Camera>();
    GameObject* obj = GameObject::Create("Kit");
    Animator* animator = obj->AddComponent<Animator>();
    obj->AddComponent<VisibleController>()->animator = animator;
    struct Case {
        Vector3 at;
        bool runs;
    };
    // One object is moved through all the places, so the last row also proves that an animator
    // switched off out of view is switched on again.
    for (const Case c : {Case{{0, 0, 0}, true}, Case{{0, 40, 0}, false}, Case{{-30, 0, 0}, false}, Case{{1, -2, 0}, true}}) {
        obj->transform().SetPosition(c.at);
        engine.Frame();
        EXPECT_EQ(animator->enabled(), c.runs) << c.at.x << "," << c.at.y;
    }
}
