#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "board/Bubble.h"
#include "board/BubbleBoard.h"
#include "gameplay/GameplayController.h"
#include "gameplay/PlayStatics.h"
#include "level/BubbleIds.h"
#include "level/GlobalData.h"
#include "platform/app/Application.h"
#include "platform/app/Engine.h"
#include "platform/audio/Audio.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneManager.h"
#include "scenes/GameSetup.h"
#include "scenes/game/GameSceneBuilder.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kLevel = 1;
constexpr int kTopRow = 11;
// The hole the shot lands in: four rows of the all-four band above and below it are full.
constexpr int kHoleX = 5, kHoleY = 4;
constexpr int kMaxFrames = 3000;

/// The level with every cell of twelve rows taken (colours in runs, a kit every few cells) but
/// the hole; the kits of the top three rows stay out of the blast, so the play goes on.
MapData FullBoard(MapData level) {
    level.bubbleData.clear();
    level.mapSizeY = kTopRow;
    level.target = 0;
    const int colours[] = {BubbleId::Blue, BubbleId::Red, BubbleId::Yellow, BubbleId::Green};
    int n = 0;
    for (int y = kTopRow; y >= 0; --y)
        for (int x = 0; x < 12; ++x, ++n) {
            if (x == kHoleX && y == kHoleY) continue;
            const int subtype = n % 7 == 3 ? BubbleSubtype::Kit : BubbleSubtype::None;
            if (subtype == BubbleSubtype::Kit && y > kHoleY + 4) ++level.target;
            level.bubbleData.push_back({x, y, colours[(n / 3) % 4], subtype, -1});
        }
    return level;
}

/// Everything that was on the board has popped, fallen and gone out, and the board stands still.
bool Quiet(BubbleBoard& board, const GameplayController& c, const std::vector<Ref<Bubble>>& watched) {
    if (board.needUpdateBoard || BubbleBoard::needUpdateMoving || board.IsMoving())
        return false;
    if (!c.KillList.empty() || !c.DropList.empty()) return false;
    return std::all_of(watched.begin(), watched.end(), [&board](const Ref<Bubble>& r) {
        const Bubble* b = r.get();
        if (!b || !b->gameObject()->activeInHierarchy()) return true;
        return std::any_of(board._bubbleList.begin(), board._bubbleList.end(),
                           [b](const Ref<Bubble>& on) { return on.get() == b; });
    });
}

/// All four elements (code 15) landing in the middle of a full board, in the game scene: the
/// logic time of each frame from the landing until the board is quiet.
void BM_AllFourElementsOnAFullBoard(benchmark::State& state) {
    Log::SetEcho(false);
    Audio::UseNullBackend();
    double total = 0, worst = 0, gone = 0, worstFrame = 0;
    // Each frame's fastest run over the iterations: the frame's own cost, without the machine's
    // noise.
    std::vector<double> fastest(kMaxFrames, 1e9);
    long long frames = 0;
    for (auto _ : state) {
        Application::Reset();
        PlayStatics::Reset();
        Engine engine(1);
        GameSetup::Prepare(engine, kLevel);
        GlobalData::PreloadedMapData[kLevel] = FullBoard(GlobalData::PreloadedMapData[kLevel]);
        engine.scenes().LoadScene(GameSceneBuilder::kName);
        engine.Frame();
        GameplayController* c = GameplayController::Instance;
        if (!c || !engine.RunUntil([c] { return c->gameStarted && c->_loadedBubble && !c->_loadedBubble->isMoving; },
                                   3600)) {
            state.SkipWithError("the level did not start");
            return;
        }
        auto* board = dynamic_cast<BubbleBoard*>(c->board());
        Bubble* shot = GameObject::Instantiate(c->BubbleTemplate())->GetComponent<Bubble>();
        shot->SetBubbleColor(BubbleId::Red, 0, false, BubbleSubtype::None, -1);
        shot->effectID = ElementCode::AllElements;
        const std::vector<Ref<Bubble>> watched(board->_bubbleList.begin(), board->_bubbleList.end());
        double landingTotal = 0;

        // The landing (the sweeps run in it) counts with the first frame.
        Clock::time_point start = Clock::now();
        board->AddFlyingBubble(shot, kHoleX, kHoleY);
        for (int frame = 0; frame < kMaxFrames && !(frame > 0 && Quiet(*board, *c, watched)); ++frame) {
            engine.Frame();
            const Clock::time_point end = Clock::now();
            const double ms = std::chrono::duration<double, std::milli>(end - start).count();
            landingTotal += ms;
            fastest[static_cast<size_t>(frame)] = std::min(fastest[static_cast<size_t>(frame)], ms);
            if (ms > worst) {
                worst = ms;
                worstFrame = frame;
            }
            ++frames;
            start = Clock::now();
        }
        total += landingTotal;
        gone = static_cast<double>(std::count_if(watched.begin(), watched.end(), [board](const Ref<Bubble>& r) {
            return std::none_of(board->_bubbleList.begin(), board->_bubbleList.end(),
                                [&r](const Ref<Bubble>& on) { return on.get() == r.get(); });
        }));
        state.SetIterationTime(landingTotal / 1000);
    }
    state.counters["frames"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
    state.counters["mean_ms"] = frames ? total / static_cast<double>(frames) : 0;
    state.counters["worst_ms"] = worst;
    state.counters["left_board"] = gone;
    state.counters["worst_frame"] = worstFrame;  // 0 is the landing's frame
    const auto ran = fastest.begin() + static_cast<long>(frames / std::max<long long>(state.iterations(), 1));
    const auto heaviest = std::max_element(fastest.begin(), ran);
    if (heaviest != ran) {
        state.counters["heaviest_ms"] = *heaviest;
        state.counters["heaviest_frame"] = static_cast<double>(heaviest - fastest.begin());
    }
}

}  // namespace

// Manual time: the iteration's time is the frames' logic time only, not the level's start.
BENCHMARK(BM_AllFourElementsOnAFullBoard)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
