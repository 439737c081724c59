#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "board/BubbleBoard.h"
#include "bot/BotDirector.h"
#include "bot/ShotPlanner.h"
#include "level/BubbleIds.h"
#include "gameplay/GameplayController.h"
#include "gameplay/PlayStatics.h"
#include "platform/app/Application.h"
#include "platform/app/Engine.h"
#include "platform/audio/Audio.h"
#include "platform/core/Log.h"
#include "platform/render/Atlas.h"
#include "platform/render/NullRenderBackend.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SdlRenderBackend.h"
#include "platform/scene/SceneManager.h"
#include "scenes/GameSetup.h"
#include "gameplay/PlayStatics.h"
#include "scenes/game/GameSceneBuilder.h"
#include "HeadlessPlay.h"

namespace {

/// One whole level played by the bot in the game scene; counts the logic frames it took.
long long PlayLevel(int level, const char* strength, uint64_t seed) {
    Application::Reset();
    PlayStatics::Reset();
    Engine engine(seed);
    BotDirector* director = BotDirector::Install(BotSettings::For(strength), level, seed, true);
    director->printResult = false;
    if (!HeadlessPlay::Start(engine, level)) return 0;
    while (!Application::quitRequested()) engine.Frame();
    return director->result().frames;
}

void BotPlay(benchmark::State& state, const char* strength) {
    static HeadlessPlay play;
    if (!play.ready()) {
        state.SkipWithError("no software renderer");
        return;
    }
    const int level = static_cast<int>(state.range(0));
    long long frames = 0;
    uint64_t seed = 1;
    for (auto _ : state) frames += PlayLevel(level, strength, seed++);
    state.counters["frames/s"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    state.counters["levels/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

/// The opening board of a level as the bot sees it when the first bubble is loaded; false
/// (and the benchmark skipped) when the level does not start.
bool OpeningRequest(benchmark::State& state, Engine& engine, GameObject*& bubbleTemplate,
                    ShotPlanner::Request& request) {
    GameplayController* c = HeadlessPlay::Start(engine, static_cast<int>(state.range(0)));
    if (!c || !engine.RunUntil([c] { return c->gameStarted && c->_loadedBubble && !c->_loadedBubble->isMoving; }, 3600)) {
        state.SkipWithError("the level did not start");
        return false;
    }
    auto* board = dynamic_cast<BubbleBoard*>(c->board());
    bubbleTemplate = board->BubblePrefab.get();
    request.board = BoardSnapshot::Capture(*board);
    request.loadedId = c->_loadedBubble->ID;
    if (c->_waitingBubble) request.waitingId = c->_waitingBubble->ID;
    request.from = c->LoadedSlotPosition();
    request.kitsLeft = request.board.KitCount();
    state.counters["bubbles"] = static_cast<double>(request.board.bubbles.size());
    return true;
}

/// Runs `body(bubbleTemplate, request)` on the opening board of the level of the benchmark.
template <class Body>
void OnOpeningBoard(benchmark::State& state, Body body) {
    static HeadlessPlay play;
    if (!play.ready()) {
        state.SkipWithError("no software renderer");
        return;
    }
    Application::Reset();
    PlayStatics::Reset();
    Engine engine(1);
    GameObject* bubbleTemplate = nullptr;
    ShotPlanner::Request request;
    if (OpeningRequest(state, engine, bubbleTemplate, request)) body(bubbleTemplate, request);
}

/// One sweep of the aimable range (0.25 degrees) with every landing resolved, on the opening
/// board of a level.
void BM_PlannerSweep(benchmark::State& state) {
    OnOpeningBoard(state, [&state](GameObject* bubbleTemplate, const ShotPlanner::Request& request) {
        ShotPlanner planner(bubbleTemplate, BotSettings::For("casual"), 1);
        size_t landings = 0;
        for (auto _ : state) landings = planner.Sweep(request.board, request.loadedId, 0, request, 0.25f, false).size();
        state.counters["landings"] = static_cast<double>(landings);
    });
}

/// One whole expert decision on the opening board: both bubbles swept, the best shots looked
/// ahead and rolled out.
void BM_PlannerExpertPlan(benchmark::State& state) {
    OnOpeningBoard(state, [&state](GameObject* bubbleTemplate, const ShotPlanner::Request& request) {
        ShotPlanner planner(bubbleTemplate, BotSettings::For("expert"), 1);
        for (auto _ : state) benchmark::DoNotOptimize(planner.Plan(request));
    });
}

/// The same decision with full lanterns (their element bits, the second argument): every
/// charge weighed too, at every landing for up to two lanterns, at the best landings beyond.
void BM_PlannerExpertPlanWithLanterns(benchmark::State& state) {
    OnOpeningBoard(state, [&state](GameObject* bubbleTemplate, const ShotPlanner::Request& opening) {
        ShotPlanner::Request request = opening;
        request.lanterns = static_cast<int>(state.range(1));
        ShotPlanner planner(bubbleTemplate, BotSettings::For("expert"), 1);
        int landings = 0;
        for (auto _ : state) landings = planner.Plan(request).landings;
        state.counters["landings"] = static_cast<double>(landings);
    });
}

/// The atlas a headless bot child loads at start: with its pixels (a run that draws) or the
/// sprite table only (a run that never draws).
void BM_BotChildAtlas(benchmark::State& state) {
    Log::SetEcho(false);
    const bool pixels = state.range(0) != 0;
    NullRenderBackend backend;
    for (auto _ : state) {
        Atlas atlas(backend);
        if (!(pixels ? atlas.Load() : atlas.LoadMetadataOnly())) {
            state.SkipWithError("the build's atlas did not load");
            return;
        }
        benchmark::DoNotOptimize(atlas.spriteCount());
    }
}

void BM_BotExpert(benchmark::State& state) { BotPlay(state, "expert"); }
void BM_BotCasual(benchmark::State& state) { BotPlay(state, "casual"); }

}  // namespace

BENCHMARK(BM_PlannerSweep)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlannerExpertPlan)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlannerExpertPlanWithLanterns)
    ->Args({10, ElementCode::FireBit})
    ->Args({10, ElementCode::FireBit | ElementCode::VineBit})
    ->Args({10, ElementCode::AllElements})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BotChildAtlas)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BotExpert)->Arg(1)->Arg(5)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_BotCasual)->Arg(1)->Arg(5)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(10);
