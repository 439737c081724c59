// Frames per second of the headless app loop playing the sample scene, with every frame drawn
// by the software renderer (540 x 960) and with logic only. items_per_second is frames/s.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "platform/app/AppLoop.h"
#include "platform/app/AppWindow.h"
#include "platform/app/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SdlRenderBackend.h"
#include "scenes/SampleScene.h"

namespace {

// Times runs of AppLoop, 60 frames each, over one window, engine and scene that are set up once
// outside the timed loop. Later iterations therefore go on with the same engine instead of loading
// the scene again. The benchmark argument sets renderAll, and the rendered frames each run reports
// are summed to show how many were drawn.
constexpr int kFramesPerRun = 60;

void BM_HeadlessSampleScene(benchmark::State& state) {
    Log::SetEcho(false);
    // The last argument, 0, keeps a driver already chosen in the environment.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    SDL_Init(SDL_INIT_VIDEO);
    {
        // This scope destroys the engine, renderer and window before SDL_Quit.
        AppWindow window;
        std::string error;
        if (!window.OpenHeadless(540, 960, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        SdlRenderBackend backend(window.renderer());
        RenderSystem render(backend);
        render.LoadAtlas();
        Engine engine;
        SampleScene::Register(engine.scenes());
        engine.scenes().LoadScene(SampleScene::kName);
        AppOptions options;
        options.headless = true;
        options.frames = kFramesPerRun;
        options.renderAll = state.range(0) != 0;
        long long drawn = 0;
        for (auto _ : state) drawn += AppLoop(engine, render, window, options).Run().framesRendered;
        state.SetItemsProcessed(state.iterations() * kFramesPerRun);
        // With 3 iterations the divisor is 180, so 45 drawn frames give 0.25.
        state.counters["drawn_per_frame"] = static_cast<double>(drawn) / static_cast<double>(state.iterations() * kFramesPerRun);
    }
    SDL_Quit();
}
BENCHMARK(BM_HeadlessSampleScene)->Arg(1)->ArgName("render")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HeadlessSampleScene)->Arg(0)->ArgName("render")->Unit(benchmark::kMillisecond);

}  // namespace
