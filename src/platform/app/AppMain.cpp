#include "platform/app/AppMain.h"

#include <SDL.h>

#include <cstdio>
#include <string>

#include "platform/app/AppLoop.h"
#include "platform/app/AppWindow.h"
#include "platform/app/Application.h"
#include "platform/app/Engine.h"
#include "platform/app/SdlRuntime.h"
#include "platform/core/Log.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SdlRenderBackend.h"
#include "platform/storage/Settings.h"

namespace {

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

int Fail(const std::string& line, int code = kExitFailure) {
    std::fprintf(stderr, "%s\n", line.c_str());
    return code;
}

// Headless runs are pictures and checks, so they replay the same unless a seed is given; a
// window plays a new game each time (the seed is logged so a run can be played again).
uint64_t ChooseSeed(const AppOptions& options) {
    if (options.seedGiven) return options.seed;
    if (options.headless) return 1;
    return SDL_GetPerformanceCounter();
}

bool LoadStartScene(Engine& engine) {
    if (engine.scenes().activeSceneIndex() < 0) engine.scenes().LoadScene(0);
    return engine.scenes().activeSceneIndex() >= 0;
}

void LogRenderer(const AppWindow& window) {
    if (window.headless()) return;
    SDL_RendererInfo info;
    const char* name = SDL_GetRendererInfo(window.renderer(), &info) == 0 ? info.name : "unknown";
    Log::Info(std::string("renderer ") + name + (window.vsync() ? " with vsync" : " without vsync"));
}

void ReportRun(const RunReport& report, const AppOptions& options) {
    if (report.headless) std::printf("%s\n", report.Summary().c_str());
    const std::string failure = report.Failure(options.screenshot);
    if (!failure.empty()) std::fprintf(stderr, "%s\n", failure.c_str());
}

int Play(const AppOptions& options, const AppSetup& setup) {
    SdlRuntime sdl;
    std::string error;
    if (!sdl.Start(options.headless, error)) return Fail(error);
    AppWindow window;
    const bool opened = options.headless ? window.OpenHeadless(options.width, options.height, error)
                                         : window.OpenWindow(options.width, options.height, error);
    if (!opened) return Fail("kitrescue: " + error);
    LogRenderer(window);
    SdlRenderBackend backend(window.renderer());
    RenderSystem render(backend);
    render.LoadAtlas();
    Application::Reset();
    const uint64_t seed = ChooseSeed(options);
    Log::Info("seed " + std::to_string(seed));
    Engine engine(seed);
    if (setup) setup(engine, options);
    if (!LoadStartScene(engine)) return Fail("kitrescue: no start scene registered (build index 0)");
    AppLoop loop(engine, render, window, options);
    const RunReport report = loop.Run();
    Settings::FlushIfDirty();
    ReportRun(report, options);
    return report.ExitCode();
}

}  // namespace

int AppMain(int argc, char** argv, const AppSetup& setup) {
    std::string error;
    const std::optional<AppOptions> options = AppOptions::Parse(argc, argv, error);
    if (!options) return Fail("kitrescue: " + error + "\n" + AppOptions::Usage(), kExitUsage);
    return Play(*options, setup);
}
