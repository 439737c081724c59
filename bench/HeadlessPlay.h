#pragma once
#include <cstdlib>
#include <memory>

#include "gameplay/GameplayController.h"
#include "platform/anim/AnimLibrary.h"
#include "platform/app/Engine.h"
#include "platform/audio/Audio.h"
#include "platform/core/Log.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SdlRenderBackend.h"
#include "platform/scene/SceneManager.h"
#include "scenes/GameSetup.h"
#include "scenes/game/GameSceneBuilder.h"

/// What a headless bot child has around its plays: a quiet log and sound, a scratch data
/// folder (victories store progress) and the sprite table of a run that never draws.
class HeadlessPlay {
public:
    HeadlessPlay() {
        Log::SetEcho(false);
        AnimLibrary::Preload();  // as the game does at its start
        Audio::UseNullBackend();
        static char dir[] = "/tmp/botbench-XXXXXX";
        if (dir[sizeof dir - 2] == 'X' && mkdtemp(dir)) setenv("BUBBLE_DATA_DIR", dir, 1);
        m_backend = SdlRenderBackend::CreateSoftware(540, 960);
        if (m_backend) {
            m_render = std::make_unique<RenderSystem>(*m_backend);
            m_render->LoadAtlasMetadata();
        }
    }
    bool ready() const { return m_render != nullptr; }

    /// The game scene of the level, as `kitrescue --level N` starts it; null when it does not.
    static GameplayController* Start(Engine& engine, int level) {
        GameSetup::Prepare(engine, level);
        engine.scenes().LoadScene(GameSceneBuilder::kName);
        engine.Frame();
        return GameplayController::Instance;
    }

private:
    std::unique_ptr<SdlRenderBackend> m_backend;
    std::unique_ptr<RenderSystem> m_render;
};
