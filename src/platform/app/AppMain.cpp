#include "platform/app/AppMain.h"

#include <SDL.h>

#include <cstdio>
#include <string>

#include "platform/anim/AnimLibrary.h"
#include "platform/app/AppLoop.h"
#include "platform/app/AppWindow.h"
#include "platform/app/Application.h"
#include "platform/app/Engine.h"
#include "platform/app/SdlRuntime.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SdlRenderBackend.h"
#include "platform/storage/AppData.h"
#include "platform/storage/FolderLock.h"
#include "platform/storage/Settings.h"

namespace {

constexpr int kExitOk = 0;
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
    // A window's count of drawn frames is how a performance run sees that an idle game slept.
    std::printf("%s\n", report.Summary().c_str());
    const std::string failure = report.Failure(options.screenshot);
    if (!failure.empty()) std::fprintf(stderr, "%s\n", failure.c_str());
}

// One play on a window that is already open: a fresh engine and game set-up, so plays one
// after another in the same process start alike.
int PlayOnce(const AppOptions& options, const AppSetup& setup, RenderSystem& render, AppWindow& window) {
    Application::Reset();
    Settings::Reset();  // read from the disk again, as a new process would
    Log::Info("seed " + std::to_string(options.seed));
    Engine engine(options.seed);
    Screen::SetSafeAreaTop(options.safeTop);  // before the first scene lays itself out
    if (setup) setup(engine, options);
    if (!LoadStartScene(engine)) return Fail("kitrescue: no start scene registered (build index 0)");
    AppLoop loop(engine, render, window, options);
    const RunReport report = loop.Run();
    Settings::FlushIfDirty();
    ReportRun(report, options);
    return report.ExitCode();
}

int Play(const AppOptions& options, const AppSetup& setup) {
    SdlRuntime sdl;
    std::string error;
    if (!sdl.Start(options.headless, error)) return Fail(error);
    // Parsed while the window opens and the atlas loads, so no scene's first frame reads them.
    // Not before SDL starts: it may fork a helper, and a child forked while a worker holds the
    // allocator's lock can hang (it does under the address sanitizer).
    AnimLibrary::Preload();
    AppWindow window;
    const bool opened = options.headless ? window.OpenHeadless(options.width, options.height, error)
                                         : window.OpenWindow(options.width, options.height, options.renderer, error);
    if (!opened) return Fail("kitrescue: " + error);
    LogRenderer(window);
    SdlRenderBackend backend(window.renderer());
    RenderSystem render(backend);
    // Decoding the atlas pages is most of the start-up; a headless run that never draws only
    // needs the sprite table, so bot batches start many plays a second.
    if (options.Draws()) render.LoadAtlasForScreen();
    else render.LoadAtlasMetadata();
    const uint64_t firstSeed = ChooseSeed(options);
    // Held from the first play to the last, so that no other copy starts writing in between;
    // the stores tell the player when another copy holds it.
    const auto dataFolderLock = FolderLock::Acquire(AppData::Folder());
    int exitCode = kExitOk;
    for (int i = 0; i < options.plays; ++i) {
        AppOptions play = options;
        play.seed = firstSeed + static_cast<uint64_t>(i);
        play.seedGiven = options.seedGiven || i > 0;  // the first play keeps the command line's own
        const int code = PlayOnce(play, setup, render, window);
        if (exitCode == kExitOk) exitCode = code;  // the first failure tells what went wrong
    }
    return exitCode;
}

}  // namespace

int AppMain(int argc, char** argv, const AppSetup& setup, const AppCommandLine& commandLine) {
    std::string error;
    const std::optional<AppOptions> options = AppOptions::Parse(argc, argv, error);
    if (options && options->help) {
        std::printf("%s\n%s", AppOptions::Usage(), commandLine.helpNote ? commandLine.helpNote().c_str() : "");
        return kExitOk;
    }
    if (options && commandLine.check) error = commandLine.check(*options);
    if (!options || !error.empty()) return Fail("kitrescue: " + error + "\n" + AppOptions::Usage(), kExitUsage);
    return Play(*options, setup);
}
