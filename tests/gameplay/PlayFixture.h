/*
 * Builds a playable game scene for the gameplay tests and takes it down again. SetUp clears the
 * shared static state first, stores a small map as level 1, then creates the camera, the managers
 * and a fully wired controller. Play does not begin there: a test can still change the level or
 * add parts before it calls StartAndPlay. Touches are given as world points, turned into screen
 * points by the main camera and injected into the input, and the engine then runs the frames the
 * test asks for. TearDown turns every error logged during the test into a failure before it resets
 * the statics.
 */
#pragma once
#include <gtest/gtest.h>

#include "board/BoardGeometry.h"
#include "board/BoardHost.h"
#include "board/BubbleBoard.h"
#include "level/BubbleIds.h"
#include "board/catalogue/BubblePrefabManager.h"
#include "board/catalogue/BubbleTemplateFactory.h"
#include "gameplay/ArrowController.h"
#include "gameplay/GameManager.h"
#include "gameplay/GameplayController.h"
#include "gameplay/HudWidgets.h"
#include "gameplay/MovingQueue.h"
#include "gameplay/PlayServices.h"
#include "gameplay/PlayStateAccess.h"
#include "gameplay/PlayStatics.h"
#include "gameplay/ProgressStore.h"
#include "level/GlobalData.h"
#include "platform/app/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/TextMesh.h"
#include "platform/storage/Settings.h"
#include "support/ScopedEnv.h"
#include "support/ScopedTempDir.h"

/// A game scene without menus: camera, catalogue, manager and controller over a small level
/// (a full top row of blue and half a row of red below it), started and played in the engine.
class PlayFixture : public ::testing::Test {
protected:
    // Shots start from this point, so expected aim angles are measured from it: a release at (1,
    // 0) gives atan2(3.8, 1), about 75.3 degrees.
    static constexpr Vector3 kLoaded{0, -3.8f, 0};
    // Also the centre of the swap area, so a tap here asks for a swap.
    static constexpr Vector3 kWaiting{-1.2f, -4.2f, 0};

    // Gives 18 bubbles, 12 in row 4 and 6 in row 3. The first two supply bubbles are forced to
    // blue and red, so the start of play does not depend on chance.
    static MapData SmallLevel(int moves) {
        MapData map;
        map.moves = moves;
        map.mapSizeY = 4;
        map.targets = {1000, 2000, 4000};
        map.forcedFirstBubble = BubbleId::Blue;
        map.forcedSecondBubble = BubbleId::Red;
        for (int x = 0; x < 12; ++x) map.bubbleData.push_back({x, 4, BubbleId::Blue, BubbleSubtype::None, -1});
        for (int x = 0; x < 6; ++x) map.bubbleData.push_back({x, 3, BubbleId::Red, BubbleSubtype::None, -1});
        return map;
    }

    void SetUp() override {
        // Turns off only the echo: lines are still recorded, and TearDown reads them.
        Log::SetEcho(false);
        Log::Clear();
        Settings::Reset();
        PlayStatics::Reset();
        // The map table is static and outlives a test, so level 1 is assigned afresh each time.
        GlobalData::PreloadedMapData[1] = SmallLevel(12);
        GlobalData::SetCurrentLevel(1);
        GameObject* cam = GameObject::Create("Main Camera");
        cam->AddComponent<Camera>();
        GameObject::Create("BubblePrefabManager")->AddComponent<BubblePrefabManager>();
        manager = GameObject::Create("GameManager")->AddComponent<GameManager>();
        BuildController();
    }
    void TearDown() override {
        // a play of a well-formed level logs no error (missing art, clips or templates)
        for (const auto& line : Log::Lines())
            EXPECT_NE(line.level, Log::Level::Error) << line.text;
        PlayStatics::Reset();
        Settings::Reset();
        Input::Reset();
    }

    GameObject* At(const char* name, Vector3 p) {
        GameObject* obj = GameObject::Create(name);
        obj->transform().SetPosition(p);
        return obj;
    }

    GameObject* Label(const char* name, Vector3 p) {
        GameObject* obj = At(name, p);
        obj->AddComponent<TextMesh>();
        return obj;
    }
    static std::string TextOf(const ObjectRef& label) { return HudWidgets::GetText(label.get()); }

    void BuildController() {
        GameObject* obj = GameObject::Create("GameSceneController");
        // Centred at y 0.5 and 8 high, the aiming area reaches from y -3.5 to 4.5 and from x -2.8
        // to 2.8. The loaded slot at y -3.8 lies below it.
        auto* aim = At("touchableArea", {0, 0.5f, 0})->AddComponent<BoxCollider2D>();
        aim->SetSize({5.6f, 8});
        // With radius 0.5 around y -4.2 the swap circle ends at y -3.7, below the aiming area, so
        // no touch point falls in both.
        auto* swap = At("swapBubbleArea", kWaiting)->AddComponent<CircleCollider2D>();
        swap->SetRadius(0.5f);
        c = obj->AddComponent<GameplayController>();
        c->touchableArea = aim;
        c->swapBubbleArea = swap;
        c->LoadedPosition = At("LoadedPosition", kLoaded);
        c->WaitingPosition = At("WaitingPosition", kWaiting);
        c->PosWaitingPosition = At("PosWaitingPosition", {-2, -4.2f, 0});
        c->BoardAttachPoint = At("BoardAttachPoint", {});
        c->BubblePrefab = BubbleTemplateFactory::BoardBubble();
        GameObject* boardTemplate = GameObject::CreateTemplate("PuzzleBoard");
        boardTemplate->AddComponent<BubbleBoard>();
        c->ModePuzzlePrefab = boardTemplate;
        c->txtScore = Label("txtScore", {});
        c->txtRemain = Label("txtRemain", {2, -4, 0});
        c->txtTarget = Label("txtTarget", {});
        for (int i = 0; i < 3; ++i) c->StarTargetFlags[i] = At("flag", {0, 7, 0});
    }

    /// StartGame, then frames until play runs (the intro is not skipped).
    void StartAndPlay() {
        // 600 frames is a limit, not a wait: RunUntil ends as soon as the condition holds. A
        // failed ASSERT leaves only this helper, so the calling test still goes on.
        c->StartGame();
        ASSERT_TRUE(engine.RunUntil([this] { return c->gameStarted; }, 600));
        engine.RunFrames(30);  // the first bubble settles into the loaded slot
    }
    int QueueSize() const { return static_cast<int>(c->lstQueueBubble.size()); }
    // Trims from the back, so the next bubbles in line stay. The size is read through the
    // controller while the entry is removed from the supply, so the loop relies on both showing
    // the same list. n must not be negative.
    void KeepQueue(int n) {
        while (QueueSize() > n) {
            // Destroyed before the pop, because the list entry is the handle used to reach the
            // object.
            GameObject::Destroy(c->lstQueueBubble.back()->gameObject());
            PlayStateAccess::Queue(c->supply).pop_back();
        }
    }
    static Vector2 Screen(Vector3 world) { return Camera::main()->WorldToScreenPoint(world).xy(); }
    // Press and release each get a frame of their own, so the controller meets them as two
    // separate events.
    void Tap(Vector3 world) {
        Input::InjectPress(Screen(world));
        engine.Frame();
        Input::InjectRelease(Screen(world));
        engine.Frame();
    }

    // Members are built in this order and destroyed in reverse: the folder exists before the
    // variable points to it and before the engine starts, and the engine is gone before either is
    // released.
    ScopedTempDir dir;
    ScopedEnv dataDir{"BUBBLE_DATA_DIR", dir.path()};
    Engine engine;
    GameManager* manager = nullptr;
    GameplayController* c = nullptr;
};
