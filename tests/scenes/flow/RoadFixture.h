#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/app/Application.h"
#include "platform/app/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/input/Input.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SdlRenderBackend.h"
#include "platform/storage/Settings.h"
#include "scenes/GameSetup.h"
#include "support/ScopedEnv.h"
#include "support/ScopedTempDir.h"

/// The program's scenes registered as a run starts them, over a data folder of the test's own,
/// with a software renderer of a phone's size so that taps land where the buttons are drawn.
class RoadFixture : public ::testing::Test {
protected:
    static constexpr int kWidth = 540, kHeight = 960;

    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
        Application::Reset();
        Settings::Reset();
        GameSetup::ResetStatics();
        UseScreen(kWidth, kHeight);
        NewEngine();
    }
    /// Draws on a screen of that size from now on.
    void UseScreen(int width, int height) {
        ::Screen::SetSize(width, height);
        render.reset();  // it draws through the old backend
        backend = SdlRenderBackend::CreateSoftware(width, height);
        ASSERT_TRUE(backend);
        render = std::make_unique<RenderSystem>(*backend);
        ASSERT_TRUE(render->LoadAtlas());
    }
    void TearDown() override {
        engine.reset();
        GameSetup::ResetStatics();
        Settings::Reset();
        Input::Reset();
        Application::Reset();
    }

    /// A new engine with the scenes registered, as a new run of the program has; the statics
    /// of the last run stay as they were unless `coldStart` (then as a new process finds them).
    void NewEngine(bool coldStart = false) {
        engine.reset();
        if (coldStart) {
            GameSetup::ResetStatics();
            Settings::Reset();  // read from the disk again
        }
        engine = std::make_unique<Engine>(1);
        // The frames here run far faster than real time: a load switches when its pages could
        // be there, not after however many frames the decoding threads take.
        engine->scenes().SetWaitForWork(true);
        GameSetup::Prepare(*engine, 1);
    }

    /// Taps the object's centre where it is drawn, one frame pressed and one released.
    void Tap(GameObject* target) {
        ASSERT_NE(target, nullptr);
        render->Render();  // lays the canvases out, so the object's position is its screen point
        const Vector2 at = target->transform().position().xy();
        Input::InjectPress(at);
        engine->Frame();
        Input::InjectRelease(at);
        engine->Frame();
    }
    void TapNamed(const std::string& name) { Tap(GameObject::Find(name)); }
    void Back() {
        Input::InjectBack();
        engine->Frame();
    }
    bool RunUntilScene(const std::string& name, float seconds) {
        return engine->RunUntil([&] { return engine->scenes().activeSceneName() == name; },
                                static_cast<int>(seconds * 60));
    }
    const std::string& Scene() const { return engine->scenes().activeSceneName(); }

    ScopedTempDir dir;
    ScopedEnv dataDir{"BUBBLE_DATA_DIR", dir.path()};
    std::unique_ptr<SdlRenderBackend> backend;
    std::unique_ptr<RenderSystem> render;
    std::unique_ptr<Engine> engine;
};
