#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "board/BoardGeometry.h"
#include "board/BoardHost.h"
#include "gameplay/GameplayController.h"
#include "gameplay/PlayServices.h"
#include "gameplay/ProgressStore.h"
#include "level/GlobalData.h"
#include "platform/app/AppOptions.h"
#include "platform/app/AppWindow.h"
#include "platform/app/Application.h"
#include "platform/app/Engine.h"
#include "platform/app/SdlRuntime.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/input/Input.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SdlRenderBackend.h"
#include "platform/render/window/PictureDifference.h"
#include "platform/render/window/ShownPixels.h"
#include "platform/storage/Settings.h"
#include "platform/ui/Image.h"
#include "bot/PlaySetup.h"
#include "scenes/game/GameSceneController.h"
#include "support/GameProgram.h"
#include "support/ScopedEnv.h"
#include "support/ScopedTempDir.h"

// The same frames drawn by SDL's OpenGL renderer in a real window (Mesa's software OpenGL under
// Xvfb) and by the software renderer the headless runs and the other render tests use. The two
// filter scaled sprites and glyphs differently, so edges differ by up to a full step of colour
// (1-3% of the pixels by more than 32 units); flat areas agree within a unit or two. Measured
// on these scenes: a mean difference of 1.8-2.8 and a 90th percentile of 2-3 units (99th:
// 18-62, edges only). With the translucent fills drawn opaque the mean was 32-82 and the 90th
// percentile 98-121. The limits sit between, with room both ways: a mean of 8 and a 90th
// percentile of 12.
namespace {

constexpr int kWidth = 540, kHeight = 960;
constexpr uint64_t kSeed = 1;
constexpr double kShare = 0.90;
constexpr double kMeanLimit = 8.0;
constexpr int kPercentileLimit = 12;

/// A play set up as the program sets it up, drawn in an OpenGL window and in software.
class WindowRenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        std::string error;
        ASSERT_TRUE(sdl.Start(false, error)) << error;
        ASSERT_TRUE(window.OpenWindow(kWidth, kHeight, WindowRenderer::OpenGl, error)) << error;
        SDL_RendererInfo info;
        ASSERT_EQ(SDL_GetRendererInfo(window.renderer(), &info), 0);
        ASSERT_STREQ(info.name, "opengl");
        int w = 0, h = 0;
        window.DrawableSize(w, h);
        ASSERT_EQ(w, kWidth);
        ASSERT_EQ(h, kHeight);
        windowBackend = std::make_unique<SdlRenderBackend>(window.renderer());
        softwareBackend = SdlRenderBackend::CreateSoftware(kWidth, kHeight);
        ASSERT_TRUE(softwareBackend);
    }
    void TearDown() override {
        engine.reset();
        BoardHost::ResetStatics();
        BoardGeometry::Reset();
        PlayServices::Reset();
        GlobalData::Reset();
        Settings::Reset();
        ProgressStore::ResetShared();
        Input::Reset();
        Application::Reset();
    }

    /// A fresh engine with the program's set-up for one play of that scene ("" = the level).
    void StartPlay(const std::string& scene = {}) {
        Application::Reset();
        Settings::Reset();
        engine = std::make_unique<Engine>(kSeed);
        AppOptions options;
        options.seed = kSeed;
        options.seedGiven = true;
        options.scene = scene;
        options.levelGiven = scene.empty();  // a plain start would open the splash
        Screen::SetSize(kWidth, kHeight);
        PlaySetup::SetUp(*engine, options);
    }

    /// Frames from the start of the play until the start fade has uncovered half the level.
    int RunToMidFade() {
        int frames = 0;
        for (; frames < 600 && FadeAlpha() > 0.5f; ++frames) engine->Frame();
        return frames;
    }
    static float FadeAlpha() {
        GameSceneController* scene = GameSceneController::instance;
        GameObject* fade = scene ? scene->FadeObject.get() : nullptr;
        if (!fade || !fade->activeInHierarchy()) return fade ? 0.0f : 1.0f;
        return fade->GetComponent<Image>()->color.a;
    }

    /// The current frame drawn through that backend, kept under KR_SHOT_DIR when it is set.
    std::vector<uint32_t> Draw(RenderBackend& backend, const std::string& name) {
        RenderSystem render(backend);
        EXPECT_TRUE(render.LoadAtlas());
        render.Render();
        EXPECT_EQ(render.placeholdersDrawn(), 0) << name;
        std::vector<uint32_t> rgb;
        int w = 0, h = 0;
        EXPECT_TRUE(backend.ReadPixels(rgb, w, h)) << name;
        EXPECT_EQ(w * h, kWidth * kHeight) << name;
        if (const char* dir = std::getenv("KR_SHOT_DIR")) render.SaveScreenshot(std::string(dir) + "/" + name + ".png");
        render.Present();  // the window shows what was compared
        return rgb;
    }

    void ExpectAlike(const std::vector<uint32_t>& openGl, const std::vector<uint32_t>& software,
                     const std::string& what) {
        const PictureDifference d = PictureDifference::Of(openGl, software, kShare);
        std::printf("%s: OpenGL against software: %s\n", what.c_str(), d.Describe().c_str());
        EXPECT_LE(d.mean, kMeanLimit) << what << ": " << d.Describe();
        EXPECT_LE(d.percentile, kPercentileLimit) << what << ": " << d.Describe();
    }
    void ExpectBothRenderersAlike(const std::string& what) {
        const std::vector<uint32_t> openGl = Draw(*windowBackend, what + "_opengl");
        ExpectAlike(openGl, Draw(*softwareBackend, what + "_software"), what);
    }

    SdlRuntime sdl;
    AppWindow window;
    std::unique_ptr<SdlRenderBackend> windowBackend, softwareBackend;
    ScopedTempDir dir;
    ScopedEnv dataDir{"BUBBLE_DATA_DIR", dir.path()};
    std::unique_ptr<Engine> engine;
};

/// A window of one renderer, and whether it is made smaller while the play is drawn.
struct PresentCase {
    WindowRenderer renderer;
    bool resized;
};

/// A play drawn frame after frame in a window of each renderer, each frame shown only where
/// it changed.
class PartialPresentTest : public WindowRenderTest, public ::testing::WithParamInterface<PresentCase> {
protected:
    /// The window of the renderer asked for; the OpenGL one of the fixture is hidden when
    /// another is opened, so that it covers nothing of it.
    AppWindow& WindowUnderTest() {
        if (GetParam().renderer == WindowRenderer::OpenGl) return window;
        SDL_HideWindow(window.window());
        std::string error;
        EXPECT_TRUE(other.OpenWindow(kWidth, kHeight, GetParam().renderer, error)) << error;
        return other;
    }
    /// Waits until the window is on the screen at that size, so that no picture shown is lost.
    static void WaitUntilShownAt(AppWindow& shown, int width, int height) {
        int w = 0, h = 0;
        for (int i = 0; i < 200; ++i) {
            SDL_PumpEvents();
            shown.DrawableSize(w, h);
            if ((SDL_GetWindowFlags(shown.window()) & SDL_WINDOW_SHOWN) && w == width && h == height) break;
            SDL_Delay(5);
        }
        SDL_Delay(50);
        SDL_PumpEvents();
    }
    AppWindow other;
};

// The thrower idles and the level's lights move: most frames change a few boxes. Shown box by
// box, the window must end up showing what was drawn, as a whole present would; also after
// the window took a new size.
TEST_P(PartialPresentTest, TheWindowShowsWhatWasDrawn) {
    AppWindow& shown = WindowUnderTest();
    ASSERT_NE(shown.renderer(), nullptr);
    WaitUntilShownAt(shown, kWidth, kHeight);
    StartPlay();
    ASSERT_TRUE(engine->RunUntil([] { return GameplayController::Instance && GameplayController::Instance->gameStarted; }, 900));
    SdlRenderBackend backend(shown.renderer());
    RenderSystem render(backend);
    ASSERT_TRUE(render.LoadAtlas());
    const int width = GetParam().resized ? kWidth * 3 / 4 : kWidth, height = GetParam().resized ? kHeight * 3 / 4 : kHeight;
    int partial = 0;
    for (int frame = 0; frame < 120; ++frame) {
        if (frame == 30 && GetParam().resized) {
            SDL_SetWindowSize(shown.window(), width, height);
            WaitUntilShownAt(shown, width, height);
        }
        engine->Frame();
        if (!render.Render()) continue;
        partial += render.damage().full() || frame < 30 ? 0 : 1;
        render.Present();
    }
    EXPECT_GE(partial, 20) << "too few frames were drawn in parts to show anything";
    std::vector<uint32_t> onScreen, drawn, whole;
    int w = 0, h = 0;
    ASSERT_TRUE(ReadShownPixels(shown.window(), onScreen, w, h));
    ASSERT_EQ(w * h, width * height);
    ASSERT_TRUE(backend.ReadPixels(drawn, w, h));
    ASSERT_EQ(w * h, width * height);
    const PictureDifference d = PictureDifference::Of(onScreen, drawn, 1.0);
    std::printf("shown in parts against drawn: %s\n", d.Describe().c_str());
    EXPECT_EQ(d.largest, 0) << d.Describe();
    render.Invalidate();
    ASSERT_TRUE(render.Render());
    ASSERT_TRUE(backend.ReadPixels(whole, w, h));
    const PictureDifference parts = PictureDifference::Of(drawn, whole, 1.0);
    std::printf("drawn in parts against drawn whole: %s\n", parts.Describe().c_str());
    // SDL's software renderer scales a blit cut by the clip from a rounded part of its source,
    // so sprites redrawn in a box may sample a texel over at the box's edges; OpenGL does not.
    if (GetParam().renderer == WindowRenderer::OpenGl) {
        EXPECT_EQ(parts.largest, 0) << parts.Describe();
    }
}

INSTANTIATE_TEST_SUITE_P(BothRenderers, PartialPresentTest,
                         ::testing::Values(PresentCase{WindowRenderer::OpenGl, false},
                                           PresentCase{WindowRenderer::OpenGl, true},
                                           PresentCase{WindowRenderer::Software, false},
                                           PresentCase{WindowRenderer::Software, true}),
                         [](const ::testing::TestParamInfo<PresentCase>& info) {
                             return std::string(info.param.renderer == WindowRenderer::OpenGl ? "OpenGl" : "Software") +
                                    (info.param.resized ? "Resized" : "");
                         });

// SDL re-creates a window made without the OpenGL flag when its OpenGL renderer attaches: the
// window is hidden and shown again, a flash on the desktop.
TEST(WindowRendererTest, TheWindowIsShownOnceWhenOpenGlDrawsIt) {
    for (const WindowRenderer which : {WindowRenderer::Default, WindowRenderer::OpenGl}) {
        SdlRuntime sdl;
        std::string error;
        ASSERT_TRUE(sdl.Start(false, error)) << error;
        AppWindow window;
        ASSERT_TRUE(window.OpenWindow(kWidth, kHeight, which, error)) << error;
        SDL_RendererInfo info;
        ASSERT_EQ(SDL_GetRendererInfo(window.renderer(), &info), 0);
        EXPECT_STREQ(info.name, "opengl");
        SDL_PumpEvents();
        SDL_Event events[64];
        const int count = SDL_PeepEvents(events, 64, SDL_GETEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT);
        int hidden = 0;
        for (int i = 0; i < count; ++i) hidden += events[i].window.event == SDL_WINDOWEVENT_HIDDEN ? 1 : 0;
        EXPECT_EQ(hidden, 0) << info.name;
    }
}

// Mesa's processor rasterizer under GLX shows its boxes from the kept back buffer; the same
// rasterizer reached through EGL (SDL's hint) has no GLX window to copy from, so it must keep
// the canvas.
TEST(WindowRendererTest, OnlyAGlxContextCopiesBoxesFromItsBackBuffer) {
    for (const bool egl : {false, true}) {
        ScopedEnv hint{"SDL_VIDEO_X11_FORCE_EGL", egl ? "1" : "0"};
        SdlRuntime sdl;
        std::string error;
        ASSERT_TRUE(sdl.Start(false, error)) << error;
        AppWindow window;
        if (!window.OpenWindow(kWidth, kHeight, WindowRenderer::OpenGl, error)) {
            ASSERT_TRUE(egl) << error;
            continue;  // no EGL on this machine: nothing to choose between
        }
        SdlRenderBackend backend(window.renderer());
        EXPECT_EQ(backend.copiesBoxesFromBackBuffer(), !egl) << (egl ? "EGL" : "GLX");
    }
}

TEST_F(WindowRenderTest, PauseMenuOverTheDimmedLevel) {
    StartPlay();
    GameplayController* play = GameplayController::Instance;
    ASSERT_TRUE(engine->RunUntil([&] { return (play = GameplayController::Instance) && play->gameStarted; }, 900));
    engine->RunFrames(60);
    // The first level's help waits for a tap before the game may pause; a player gives it one.
    const Vector2 middle{kWidth / 2.0f, kHeight / 2.0f};
    Input::InjectPress(middle);
    engine->Frame();
    Input::InjectRelease(middle);
    engine->RunFrames(30);
    GameSceneController* scene = GameSceneController::instance;
    scene->PauseButtonAction();
    engine->RunFrames(40);
    ASSERT_TRUE(scene->PauseMenu->activeSelf());
    ASSERT_TRUE(scene->PopupBackground->activeSelf());
    ExpectBothRenderersAlike("pause_menu");
}

TEST_F(WindowRenderTest, StartFadeHalfWay) {
    StartPlay();
    RunToMidFade();
    ASSERT_GT(FadeAlpha(), 0.25f);
    ASSERT_LE(FadeAlpha(), 0.5f);
    ExpectBothRenderersAlike("start_fade");
}

TEST_F(WindowRenderTest, PopupOverTheDimmedBackground) {
    StartPlay("GalleryPopupSettings");
    engine->RunFrames(20);
    ExpectBothRenderersAlike("popup_settings");
}

// The program itself, as a player starts it: a window run and a headless run of the same
// frames give the same pictures.
TEST_F(WindowRenderTest, TheGamesWindowDrawsWhatItsHeadlessRunDraws) {
    StartPlay();
    const int midFade = RunToMidFade();
    ASSERT_GT(midFade, 0);
    std::printf("the start fade is half way at frame %d\n", midFade);
    const std::string frames = " --level 1 --seed 1 --frames " + std::to_string(midFade);
    const std::pair<std::string, std::string> runs[] = {
        {"start_fade", frames},
        {"popup_settings", " --scene GalleryPopupSettings --frames 20"},
    };
    for (const auto& [name, args] : runs) {
        const std::string windowPng = dir / (name + "_window.png"), headlessPng = dir / (name + "_headless.png");
        const ProgramRun shown = Kitrescue(dir, "--renderer opengl --screenshot " + windowPng + args, "");
        ASSERT_EQ(shown.exitCode, 0) << shown.err;
        EXPECT_NE(shown.err.find("renderer opengl"), std::string::npos) << shown.err;
        const ProgramRun headless = Kitrescue(dir, "--headless --screenshot " + headlessPng + args);
        ASSERT_EQ(headless.exitCode, 0) << headless.err;
        std::vector<uint32_t> a, b;
        int w = 0, h = 0;
        ASSERT_TRUE(LoadPicture(windowPng, a, w, h));
        ASSERT_EQ(w * h, kWidth * kHeight);
        ASSERT_TRUE(LoadPicture(headlessPng, b, w, h));
        ASSERT_EQ(w * h, kWidth * kHeight);
        ExpectAlike(a, b, name + " (program)");
    }
}

}  // namespace
