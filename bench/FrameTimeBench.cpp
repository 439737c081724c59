// The time of every logic frame while the expert bot plays levels 1 to 10: the mean, the 99th
// percentile and the worst, in microseconds, of the play, of its ending and of the first frame,
// as wall time and as the thread's CPU time (`*_cpu_*`). The bot's own thinking runs inside
// frames too and would swamp what a player's frame costs, so each play is recorded first (the
// touches the bot injects, frame by frame) and then played back without the bot, and only the
// playback is timed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "bot/BotDirector.h"
#include "gameplay/GameManager.h"
#include "gameplay/GameplayController.h"
#include "gameplay/PlayStatics.h"
#include "platform/app/Application.h"
#include "platform/app/Engine.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneManager.h"
#include "scenes/GameSetup.h"
#include "scenes/game/GameSceneBuilder.h"
#include "FrameStats.h"
#include "HeadlessPlay.h"

namespace {

using FrameStats::Report;
using FrameStats::ThreadMicros;

constexpr int kSeedsPerLevel = 3;
constexpr long long kMaxFrames = 60 * 60 * 10;

struct Recorded {
    long long frame;  // the frame during which it was injected: it acts in the next one
    InputEvent event;
};

struct Play {
    std::vector<Recorded> touches;
    long long frames = 0;
    int score = 0;
};

void StartLevel(Engine& engine, int level) {
    Application::Reset();
    PlayStatics::Reset();
    GameSetup::Prepare(engine, level);
    engine.scenes().LoadScene(GameSceneBuilder::kName);
}

int Score() { return GameManager::currentInstance ? GameManager::currentInstance->CurrentScore : -1; }

Play RecordBotPlay(int level, uint64_t seed) {
    Play play;
    Engine engine(seed);
    BotDirector* director = BotDirector::Install(BotSettings::For("expert"), level, seed, true);
    director->printResult = false;
    StartLevel(engine, level);
    Input::WatchInjected([&play](const InputEvent& e) { play.touches.push_back({play.frames, e}); });
    for (; play.frames < kMaxFrames && !Application::quitRequested(); ++play.frames) engine.Frame();
    Input::WatchInjected(nullptr);
    play.score = Score();
    return play;
}

/// The frames of playbacks in three parts: the first frame of the scene (its objects start),
/// the play until it is decided, and the ending after it (the victory sequence, which also
/// saves the progress, so its worst frame waits on the disk).
struct FrameTimes {
    std::vector<double> first, play, ending;  // wall time
    std::vector<double> firstCpu, playCpu, endingCpu;  // the thread's own CPU time
    int diverged = 0;
};

/// The first frame of a playback, out of line so that a profiler can count it alone
/// (valgrind --tool=callgrind --toggle-collect='*FirstFrame*').
[[gnu::noinline]] void FirstFrame(Engine& engine) { engine.Frame(); }

/// Plays the recorded touches back and adds the microseconds of each frame; a playback that ends
/// on another score than the recording was not the same play, and is counted as diverged.
/// Kept out of line so that a profiler can be told to count the playback alone
/// (valgrind --tool=callgrind --toggle-collect='*TimePlayback*').
[[gnu::noinline]] void TimePlayback(int level, uint64_t seed, const Play& play, FrameTimes& times) {
    Engine engine(seed);
    StartLevel(engine, level);
    size_t next = 0;
    for (long long frame = 0; frame < play.frames && !Application::quitRequested(); ++frame) {
        const GameplayController* c = GameplayController::Instance;
        const int part = frame == 0 ? 0 : c && c->gameEnded ? 2 : 1;
        const double cpuStart = ThreadMicros();
        const auto start = std::chrono::steady_clock::now();
        if (part == 0) FirstFrame(engine);
        else engine.Frame();
        const auto end = std::chrono::steady_clock::now();
        const double cpu = ThreadMicros() - cpuStart;
        std::vector<double>* wall[] = {&times.first, &times.play, &times.ending};
        std::vector<double>* own[] = {&times.firstCpu, &times.playCpu, &times.endingCpu};
        wall[part]->push_back(std::chrono::duration<double, std::micro>(end - start).count());
        own[part]->push_back(cpu);
        for (; next < play.touches.size() && play.touches[next].frame == frame; ++next) Input::Inject(play.touches[next].event);
    }
    if (Score() != play.score) ++times.diverged;
}

/// Levels [first, last], kSeedsPerLevel seeds each.
void BM_LogicFrames(benchmark::State& state) {
    static HeadlessPlay quiet;
    if (!quiet.ready()) {
        state.SkipWithError("no software renderer");
        return;
    }
    const int first = static_cast<int>(state.range(0)), last = static_cast<int>(state.range(1));
    FrameTimes times;
    for (auto _ : state) {
        for (int level = first; level <= last; ++level)
            for (uint64_t seed = 1; seed <= kSeedsPerLevel; ++seed) TimePlayback(level, seed, RecordBotPlay(level, seed), times);
    }
    Report(state, "play", times.play);
    Report(state, "end", times.ending);
    Report(state, "first", times.first);
    Report(state, "play_cpu", times.playCpu);
    Report(state, "end_cpu", times.endingCpu);
    Report(state, "first_cpu", times.firstCpu);
    state.counters["diverged"] = times.diverged;
}

void EachLevel(benchmark::internal::Benchmark* b) {
    b->Args({1, 10});
    for (int level = 1; level <= 10; ++level) b->Args({level, level});
}

}  // namespace

BENCHMARK(BM_LogicFrames)->Apply(EachLevel)->Iterations(1)->Unit(benchmark::kMillisecond);
