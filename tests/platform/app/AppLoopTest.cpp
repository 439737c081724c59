/*
 * Runs AppLoop with an AppWindow opened headless or as a real window, and checks the returned
 * RunReport and what game code saw on the way. Run puts together window, backend, render system,
 * engine and a small scene, then blocks until the loop ends. Meanwhile the tests act from inside
 * through FrameScript, which hands the frame number to a lambda. The runs end by a frame limit, a
 * window close event or Application::Quit, so a test that sets no limit has to cause one of the
 * other two.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/app/AppLoop.h"
#include "platform/app/AppWindow.h"
#include "platform/app/Application.h"
#include "platform/app/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SdlRenderBackend.h"
#include "support/ScopedTempDir.h"

namespace {

// Calls the script once per frame with the frame's number, from inside the loop.
class FrameScript : public Behaviour<FrameScript> {
public:
    std::function<void(long long)> script;
    void Update() override {
        // Some runs pass no script, and calling an empty std::function would throw.
        if (script) script(Time::frameCount());
    }
};

class AppLoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Windows need the video subsystem. If it cannot start, this fatal failure in SetUp keeps
        // the test body from running.
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        // Application is reached through static calls, so a Quit from one test could otherwise
        // carry over into the next.
        Application::Reset();
    }
    void TearDown() override {
        Application::Reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    RunReport Run(bool headless, AppOptions options, std::function<void(long long)> script) {
        // The locals are destroyed in reverse order: engine, render system, backend and finally
        // the window, so the renderer outlives what draws with it.
        AppWindow window;
        std::string error;
        const bool opened = headless ? window.OpenHeadless(200, 300, error)
                                     : window.OpenWindow(200, 300, WindowRenderer::Default, error);
        // The ASSERT macros return without a value and do not fit a function with a result, so the
        // failure is recorded here and an empty report returned by hand.
        EXPECT_TRUE(opened) << error;
        if (!opened) return {};
        // Lets a script reach the window while the loop runs. It is of no use after Run returns,
        // because the AppWindow it comes from is a local.
        m_window = window.window();
        SdlRenderBackend backend(window.renderer());
        RenderSystem render(backend);
        Engine engine;
        // GameObject::Create takes no engine, so the Engine above has to exist before the scene is
        // made.
        GameObject::Create("Camera")->AddComponent<Camera>();
        GameObject::Create("Script")->AddComponent<FrameScript>()->script = std::move(script);
        // The argument overrides the options, so the loop's mode matches the way the window was
        // opened.
        options.headless = headless;
        return AppLoop(engine, render, window, options).Run();
    }

    void Push(Uint32 type, Uint8 windowEvent = 0) {
        SDL_Event e{};
        e.type = type;
        // The event carries this window's id, so that it is taken as meant for the window under
        // test.
        e.window.windowID = SDL_GetWindowID(m_window);
        e.window.event = windowEvent;
        SDL_PushEvent(&e);
    }

    SDL_Window* m_window = nullptr;
};

TEST_F(AppLoopTest, ClosingTheWindowEndsTheRunAndEscapeIsTheBackKey) {
    bool backSeen = false;
    const RunReport report = Run(false, {}, [&](long long frame) {
        if (Input::GetBackKeyDown()) backSeen = true;
        if (frame == 2) {
            SDL_Event key{};
            key.type = SDL_KEYDOWN;
            key.key.keysym.sym = SDLK_ESCAPE;
            SDL_PushEvent(&key);
        }
        // The options set no frame limit, so this close is what ends the run; the frame that
        // pushed it is the last one counted.
        if (frame == 5) Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_CLOSE);
    });
    EXPECT_EQ(report.frames, 5);
    EXPECT_TRUE(backSeen);
    EXPECT_GE(report.framesRendered, 1);
}

// Input comes in between frames (a window sleeps there): whatever arrives after a frame's logic
// is taken by the very next frame, never one later.
TEST_F(AppLoopTest, AnEventArrivingAfterAFrameIsTakenByTheNextFrame) {
    for (const bool headless : {true, false}) {
        long long pressedIn = 0, seenIn = 0;
        AppOptions options;
        options.frames = 12;
        Run(headless, options, [&](long long frame) {
            // Only the first sighting is kept, so a key reported again in a later frame could not
            // overwrite it.
            if (Input::GetBackKeyDown() && seenIn == 0) seenIn = frame;
            if (frame == 4) {
                SDL_Event key{};
                key.type = SDL_KEYDOWN;
                key.key.keysym.sym = SDLK_ESCAPE;
                SDL_PushEvent(&key);
                pressedIn = frame;
            }
        });
        EXPECT_EQ(pressedIn, 4) << headless;
        EXPECT_EQ(seenIn, pressedIn + 1) << headless;
    }
}

TEST_F(AppLoopTest, AResizedWindowResizesTheScreen) {
    int seenWidth = 0, seenHeight = 0;
    AppOptions options;
    options.frames = 8;
    Run(false, options, [&](long long frame) {
        if (frame == 2) SDL_SetWindowSize(m_window, 400, 260);
        // The size is changed in frame 2 and read in frame 7, which leaves a few frames for the
        // change to arrive as an event.
        if (frame == 7) {
            seenWidth = Screen::width();
            seenHeight = Screen::height();
        }
    });
    EXPECT_EQ(seenWidth, 400);
    EXPECT_EQ(seenHeight, 260);
}

TEST_F(AppLoopTest, AHiddenWindowPlaysOnWithoutDrawing) {
    AppOptions options;
    options.frames = 12;
    const RunReport report = Run(false, options, [&](long long frame) {
        if (frame == 3) SDL_HideWindow(m_window);
    });
    EXPECT_EQ(report.frames, 12);
    EXPECT_GE(report.framesRendered, 1);
    // The window is hidden during the logic of frame 3, before that frame is drawn, so at most
    // frames 1 and 2 are rendered while all 12 are played.
    EXPECT_LE(report.framesRendered, 2);
}

TEST_F(AppLoopTest, QuitRequestedByTheGameEndsTheRunAfterThatFrame) {
    const RunReport report = Run(true, {}, [](long long frame) {
        // Quit does not cut the current frame short: frame 4 still counts and a fifth does not
        // start.
        if (frame == 4) Application::Quit();
    });
    EXPECT_EQ(report.frames, 4);
}

TEST_F(AppLoopTest, HeadlessDrawsOnlyTheCapturedFrameUnlessAskedForAll) {
    ScopedTempDir dir;
    struct Case {
        bool screenshot, renderAll;
        long long rendered;
    } cases[] = {{false, false, 0}, {true, false, 1}, {false, true, 10}, {true, true, 10}};
    // A screenshot costs one drawn frame when the others are skipped, and none extra when all 10
    // are drawn anyway.
    for (const Case& c : cases) {
        AppOptions options;
        options.frames = 10;
        options.renderAll = c.renderAll;
        if (c.screenshot) options.screenshot = dir / "shot.png";
        const RunReport report = Run(true, options, {});
        EXPECT_EQ(report.frames, 10);
        EXPECT_EQ(report.framesRendered, c.rendered) << c.screenshot << c.renderAll;
        EXPECT_EQ(report.screenshotWritten, c.screenshot);
    }
}

// Nothing moves in this scene: the first frame draws it, every later one finds nothing to draw,
// and a window then shows what it showed, without presenting again.
TEST_F(AppLoopTest, AStaticSceneIsDrawnOnceAndThenLeftAlone) {
    for (const bool headless : {true, false}) {
        AppOptions options;
        options.frames = 10;
        options.renderAll = true;
        const RunReport report = Run(headless, options, {});
        EXPECT_EQ(report.frames, 10) << headless;
        // With a single rendered frame the equation below would hold as 0 = 0 without showing
        // anything, so at least two are required.
        EXPECT_GE(report.framesRendered, 2) << headless;
        // Unchanged frames still count as rendered: with 10 rendered, 9 are unchanged. Subtracting
        // from the reported number, not from 10, allows for a window that renders fewer.
        EXPECT_EQ(report.framesUnchanged, report.framesRendered - 1) << headless;
    }
}

}  // namespace
