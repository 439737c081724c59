// The time of every logic frame of the effects galleries: the real game scene over a full board,
// where one charged shot is thrown as soon as play allows and its detonation, sweep and falling
// bubbles run their course. The mean, the 99th percentile and the worst in microseconds, wall
// and thread CPU (`*_cpu_*`), of the first frame (the scene's objects start) and of the rest.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "platform/app/AppOptions.h"
#include "platform/app/Application.h"
#include "platform/app/Engine.h"
#include "platform/scene/SceneManager.h"
#include "scenes/GameSetup.h"
#include "scenes/gallery/EffectsGallery.h"
#include "FrameStats.h"
#include "HeadlessPlay.h"

namespace {

// Long enough for the shot to wait for play, fly, detonate and for every bubble to fall.
constexpr long long kFrames = 60 * 12;

struct EffectTimes {
    std::vector<double> first, rest, firstCpu, restCpu;
};

void TimeGallery(const std::string& scene, EffectTimes& times) {
    Application::Reset();
    Engine engine(1);
    GameSetup::PrepareForPlay(engine, AppOptions{});  // as `kitrescue --scene NAME` starts
    engine.scenes().LoadScene(scene);
    for (long long frame = 0; frame < kFrames && !Application::quitRequested(); ++frame) {
        const double cpuStart = FrameStats::ThreadMicros();
        const auto start = std::chrono::steady_clock::now();
        engine.Frame();
        const auto end = std::chrono::steady_clock::now();
        const double cpu = FrameStats::ThreadMicros() - cpuStart;
        (frame == 0 ? times.first : times.rest).push_back(std::chrono::duration<double, std::micro>(end - start).count());
        (frame == 0 ? times.firstCpu : times.restCpu).push_back(cpu);
    }
}

/// One gallery by its index in EffectsGallery::Kinds(), or all of them with -1.
void BM_EffectFrames(benchmark::State& state) {
    static HeadlessPlay quiet;
    if (!quiet.ready()) {
        state.SkipWithError("no software renderer");
        return;
    }
    const int which = static_cast<int>(state.range(0));
    const std::vector<std::string> names = EffectsGallery::Names();
    EffectTimes times;
    for (auto _ : state) {
        for (int i = 0; i < static_cast<int>(names.size()); ++i)
            if (which < 0 || which == i) TimeGallery(names[static_cast<size_t>(i)], times);
    }
    if (which >= 0) state.SetLabel(names[static_cast<size_t>(which)]);
    FrameStats::Report(state, "frame", times.rest);
    FrameStats::Report(state, "first", times.first);
    FrameStats::Report(state, "frame_cpu", times.restCpu);
    FrameStats::Report(state, "first_cpu", times.firstCpu);
}

void EachGallery(benchmark::internal::Benchmark* b) {
    b->Arg(-1);
    for (int i = 0; i < static_cast<int>(EffectsGallery::Kinds().size()); ++i) b->Arg(i);
}

}  // namespace

BENCHMARK(BM_EffectFrames)->Apply(EachGallery)->Iterations(1)->Unit(benchmark::kMillisecond);
