#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/IStorePromotion.h"
#include "economy/StorePhase.h"
#include "gameplay/LevelProgress.h"
#include "gameplay/PlayStatics.h"
#include "gameplay/ProgressStore.h"
#include "level/GlobalData.h"
#include "platform/app/Application.h"
#include "platform/app/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SdlRenderBackend.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/Settings.h"
#include "platform/ui/Canvas.h"
#include "scenes/audio/AudioClipManager.h"
#include "scenes/flow/LoadingSceneController.h"
#include "scenes/map/BranchPairSetup.h"
#include "scenes/map/LevelSelectController.h"
#include "scenes/map/LevelSelectScene.h"
#include "support/ScopedEnv.h"
#include "support/ScopedTempDir.h"

/// The free-coin offer as the map asks for it.
class OfferingPromotion : public IStorePromotion {
public:
    bool freeCoins = false;
    bool CheckFreeCoinAvailable() override { return freeCoins; }
    void AddCoin(int) override {}
    void SendEvent(const std::string&, const std::string&, const std::string&) override {}
    void LogScreen(const std::string&) override {}
    std::string packageName() override { return "test.package"; }
    int RateRewardCoins() override { return 0; }
    int coinAddVL() override { return 0; }
    void StartVideo() override {}
    void OpenURL(const std::string&) override {}
};

/// The level-select scene on a software renderer, in a scratch data folder whose progress file
/// a test writes before loading. "HomeScene" and "GameScene" are empty scenes here, so a test
/// sees where the map leads without building them.
class MapSceneFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
        Application::Reset();
        Settings::Reset();
        PlayStatics::Reset();
        LevelSelectController::ResetStatics();
        LoadingSceneController::ResetStatics();
        StorePhase::Reset();
        AudioClipManager::ResetStatics();
        IStorePromotion::Register(&promotion);
    }
    void TearDown() override {
        IStorePromotion::Register(nullptr);
        AudioClipManager::ResetStatics();
        LevelSelectController::ResetStatics();
        LoadingSceneController::ResetStatics();
        PlayStatics::Reset();
        Settings::Reset();
        Input::Reset();
        Application::Reset();
    }

    /// Unlocks levels 2 to `highest` with the stars given for 1, 2, ... (0 for the rest).
    static void Progress(int highest, const std::vector<int>& stars = {}) {
        ProgressStore& store = ProgressStore::Shared();
        for (int n = 2; n <= highest; ++n) store.SetBool(LevelProgress::UnlockKey(n), true);
        for (size_t i = 0; i < stars.size(); ++i) store.SetInt(LevelProgress::StarKey(static_cast<int>(i) + 1), stars[i]);
        store.Flush();
    }

    /// Loads the map on a screen of that size and plays until it has faded in.
    void Load(int width = 540, int height = 960) {
        render.reset();
        backend = SdlRenderBackend::CreateSoftware(width, height);
        ASSERT_TRUE(backend);
        render = std::make_unique<RenderSystem>(*backend);
        ASSERT_TRUE(render->LoadAtlas());
        LevelSelectScene::Register(engine.scenes());
        engine.scenes().Register("HomeScene", 1, [] {});
        engine.scenes().Register("GameScene", 3, [] {});
        engine.scenes().Register(LoadingSceneController::kSceneName, LoadingSceneController::kBuildIndex, [] {});
        engine.scenes().LoadScene(LevelSelectScene::kName);
        engine.Frame();
        map = LevelSelectController::instance;
        ASSERT_NE(map, nullptr);
        ASSERT_TRUE(UntilSettled());
    }
    /// Plays until the map is laid out and takes touches (the fade-in and any walk are over).
    bool UntilSettled(int frames = 600) {
        const bool ok = engine.RunUntil(
            [this] {
                const Canvas* fade = map->gui.get();
                return LevelSelectController::FinishedSetup && map->FinishedMoveSquirrelIcon && fade &&
                       !fade->touchEnabled;
            },
            frames);
        engine.RunFrames(2);
        return ok;
    }

    BranchPairSetup& Loader() const { return *map->mapLoader; }
    /// The shown button of a level, or null when no shown button carries it.
    SelectLevel* ButtonOf(int level) const {
        for (SelectLevel* b : AllButtons())
            if (b->ID == level && b->gameObject()->activeInHierarchy()) return b;
        return nullptr;
    }
    std::vector<SelectLevel*> AllButtons() const {
        std::vector<SelectLevel*> out;
        map->MapCanvas->GetComponentsInChildren(out, true);
        return out;
    }
    float CameraY() const { return Camera::main()->transform()->position().y; }
    Vector2 ScreenOf(Vector3 world) const { return Camera::main()->WorldToScreenPoint(world).xy(); }
    Vector2 Centre() const { return {Screen::width() / 2.0f, Screen::height() / 2.0f}; }

    void Tap(Vector2 at) {
        Input::InjectPress(at);
        engine.Frame();
        Input::InjectRelease(at);
        engine.Frame();
    }
    /// A drag by `dy` screen pixels (up is positive) in `steps` moves, one frame each, released
    /// at the end.
    void Drag(float dy, int steps = 8) {
        const Vector2 from = Centre() - Vector2{0, dy / 2};
        Input::InjectPress(from);
        engine.Frame();
        for (int i = 1; i <= steps; ++i) {
            Input::InjectMove(from + Vector2{0, dy * static_cast<float>(i) / static_cast<float>(steps)});
            engine.Frame();
        }
        Input::InjectRelease(from + Vector2{0, dy});
        engine.Frame();
    }

    ScopedTempDir dir;
    ScopedEnv dataDir{"BUBBLE_DATA_DIR", dir.path()};
    OfferingPromotion promotion;
    std::unique_ptr<SdlRenderBackend> backend;
    std::unique_ptr<RenderSystem> render;
    Engine engine;
    LevelSelectController* map = nullptr;
};
