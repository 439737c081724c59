#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "board/BoardGeometry.h"
#include "board/BoardHost.h"
#include "economy/CartController.h"
#include "level/BubbleIds.h"
#include "gameplay/ArrowController.h"
#include "gameplay/GameplayController.h"
#include "gameplay/PlayStatics.h"
#include "gameplay/ProgressStore.h"
#include "level/FixtureSource.h"
#include "level/GlobalData.h"
#include "platform/app/Application.h"
#include "platform/app/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SdlRenderBackend.h"
#include "platform/storage/Settings.h"
#include "scenes/game/GameSceneBuilder.h"
#include "scenes/game/GameSceneController.h"
#include "support/ScopedEnv.h"
#include "support/ScopedTempDir.h"

/// The game scene loaded through the scene manager on a software renderer of a given size, over
/// a small level: a full top row of blue, half a row of red with a kit below it.
class GameSceneFixture : public ::testing::Test {
protected:
    static MapData SmallLevel() {
        MapData map;
        map.moves = 20;
        map.mapSizeY = 4;
        map.target = 1;
        map.targets = {1000, 2000, 4000};
        map.forcedFirstBubble = BubbleId::Blue;
        map.forcedSecondBubble = BubbleId::Red;
        for (int x = 0; x < 12; ++x) map.bubbleData.push_back({x, 4, BubbleId::Blue, BubbleSubtype::None, -1});
        for (int x = 0; x < 6; ++x)
            map.bubbleData.push_back({x, 3, BubbleId::Red, x == 2 ? BubbleSubtype::Kit : BubbleSubtype::None, -1});
        return map;
    }

    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
        Application::Reset();
        Settings::Reset();
        PlayStatics::Reset();
        GlobalData::PreloadedMapData[7] = SmallLevel();
        GlobalData::SetCurrentLevel(7);
    }
    void TearDown() override {
        PlayStatics::Reset();
        Settings::Reset();
        Input::Reset();
        Application::Reset();
        ::Screen::SetSafeAreaTop(0);
    }

    /// Makes a level file the level the scene plays, under that number.
    static void UseLevel(int level, const std::string& text) {
        FixtureSource source;
        source.Add(MapData::ResourceName(level), text);
        ASSERT_TRUE(GlobalData::PreloadedMapData[level].LoadData(level));
        GlobalData::SetCurrentLevel(level);
    }

    /// Loads the scene on a screen of that size, the top `safeTop` pixels under a notch, and
    /// plays until the ready-go is over.
    void Load(int width, int height, int safeTop = 0) {
        ::Screen::SetSafeAreaTop(safeTop);
        render.reset();  // it draws through the old backend
        backend = SdlRenderBackend::CreateSoftware(width, height);
        ASSERT_TRUE(backend);
        render = std::make_unique<RenderSystem>(*backend);
        ASSERT_TRUE(render->LoadAtlas());
        GameSceneBuilder::Register(engine.scenes());
        engine.scenes().LoadScene(GameSceneBuilder::kName);
        engine.Frame();
        c = GameplayController::Instance;
        ASSERT_NE(c, nullptr);
        ASSERT_TRUE(engine.RunUntil([this] { return c->gameStarted; }, 900));
        engine.RunFrames(30);  // the first bubble settles into the loaded slot
    }

    /// Saves the drawn frame under the test's folder, and under KR_SHOT_DIR too when it is set, so
    /// the pictures can be looked at; returns the test folder's copy.
    std::string Keep(const std::string& name) {
        const std::string png = dir.path() + "/" + name + ".png";
        EXPECT_TRUE(render->SaveScreenshot(png));
        if (const char* keep = std::getenv("KR_SHOT_DIR")) render->SaveScreenshot(std::string(keep) + "/" + name + ".png");
        return png;
    }

    static Vector2 Screen(Vector3 world) { return Camera::main()->WorldToScreenPoint(world).xy(); }
    void Tap(Vector2 screen) {
        Input::InjectPress(screen);
        engine.Frame();
        Input::InjectRelease(screen);
        engine.Frame();
    }

    /// The scene's coin store.
    static CartController* Store() {
        GameSceneController* scene = GameSceneController::instance;
        return scene ? scene->store.get() : nullptr;
    }
    /// Taps the descendant of `parent` at `path` (the parent itself for "") where the screen
    /// shows it.
    void TapChild(const ObjectRef& parent, const std::string& path) {
        ASSERT_TRUE(parent);
        render->Render();  // lays the canvas out, so the button's position is its screen point
        const Transform* button = path.empty() ? &parent->transform() : parent->transform().Find(path);
        ASSERT_NE(button, nullptr) << path;
        Tap(button->position().xy());
    }
    /// Plays until the popup is on and its opening is over; false when it does not come.
    bool UntilOpen(const ObjectRef& popup, float seconds = 3) {
        const bool on = engine.RunUntil([&popup] { return popup && popup->activeInHierarchy(); },
                                        static_cast<int>(seconds * 60));
        engine.RunFrames(40);
        return on && popup->activeInHierarchy();
    }
    /// Plays until the store has switched itself off.
    bool UntilStoreCloses(float seconds = 3) {
        return engine.RunUntil([] { return Store() && !Store()->gameObject()->activeSelf(); },
                               static_cast<int>(seconds * 60));
    }

    Vector3 Loaded() const { return c->LoadedPosition->transform().position(); }
    /// A point of the field just above the launcher, where a thumb starts an aim.
    Vector3 AimStart() const { return Loaded() + Vector3{0, 1.2f, 0}; }

    /// Press at `from`, drag to `to` in a few moves, one frame each.
    void PressAndDrag(Vector3 from, Vector3 to) {
        Input::InjectPress(Screen(from));
        engine.Frame();
        constexpr int kMoves = 6;
        for (int i = 1; i <= kMoves; ++i) {
            Input::InjectMove(Screen(Vector3::Lerp(from, to, static_cast<float>(i) / kMoves)));
            engine.Frame();
        }
    }
    /// A whole throw: press, drag and release toward `target`, released on the way to it.
    void ThrowAt(Vector3 target) {
        const Vector3 release = Vector3::Lerp(Loaded(), target, 0.6f);
        PressAndDrag(AimStart(), release);
        Input::InjectRelease(Screen(release));
        engine.Frame();
    }

    ScopedTempDir dir;
    ScopedEnv dataDir{"BUBBLE_DATA_DIR", dir.path()};
    std::unique_ptr<SdlRenderBackend> backend;
    std::unique_ptr<RenderSystem> render;
    Engine engine;
    GameplayController* c = nullptr;
};
