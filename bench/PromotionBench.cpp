// Logic frames while the promotion client waits on a server that answers only after 5 s, next
// to the same frames with no server configured: the requests must cost the frames nothing.
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "PromoServer.h"
#include "platform/app/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/net/WebClient.h"
#include "platform/storage/Settings.h"
#include "promotion/PromotionLimits.h"
#include "promotion/QuorvelLib.h"

namespace {

// Compares the cost of a frame with the client's address settings empty and with them pointing at
// a local server that holds back its answers. Both benchmarks write the settings first, then reset
// the client's statics, create the engine and client, and time frames through the same RunFrames
// loop. The slow case also has to release its server and restore the shared limits and settings
// afterwards.
constexpr const char* kKeys[] = {"urlFreeScreen", "urlMoreApp", "urlGetFreeCoin", "urlRate"};

/// The settings of a bench go to a scratch folder, never to the player's.
void ScratchDataFolder() {
    // Made once per process and shared by later calls; if mkdtemp fails, the current directory is
    // used.
    static std::string folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "kr-bench-XXXXXX").string();
        return mkdtemp(pattern.data()) ? pattern : std::string(".");
    }();
    setenv("BUBBLE_DATA_DIR", folder.c_str(), 1);
    Settings::Reset();
}

void RunFrames(benchmark::State& state, Engine& engine) {
    double worst = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        engine.Frame();
        worst = std::max(worst, std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["worst_us"] = worst;
    // Read after the last timed frame, so it shows whether requests were still open then.
    state.counters["in_flight"] = WebClient::inFlight();
}

QuorvelLib* StartClient(Engine& engine) {
    QuorvelLib* client = GameObject::Create("QuorvelLib")->AddComponent<QuorvelLib>();
    // The client's first frame runs here, outside the timed loop.
    engine.Frame();
    return client;
}

void BM_FramesWithoutServer(benchmark::State& state) {
    Log::SetEcho(false);
    ScratchDataFolder();
    for (const char* key : kKeys) Settings::SetString(key, "");
    QuorvelLib::ResetStatics();
    Engine engine;
    StartClient(engine);
    RunFrames(state, engine);
}
BENCHMARK(BM_FramesWithoutServer)->Unit(benchmark::kMicrosecond)->MinTime(5.0)->UseRealTime();

void BM_FramesWhileTheServerTakesFiveSeconds(benchmark::State& state) {
    Log::SetEcho(false);
    // Atomic because the server's handler reads it while this thread sets it.
    std::atomic<bool> stopping{false};
    PromoServer server("/nonexistent");
    server.server().Post("/slow", [&stopping](const httplib::Request&, httplib::Response& res) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!stopping && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        res.set_content("{}", "application/json");
    });
    server.Start();
    ScratchDataFolder();
    for (const char* key : kKeys) Settings::SetString(key, server.Address() + "/slow");
    // Longer than the 5 s delay, so the limit does not cut the wait short.
    PromotionLimits::totalTimeoutMs = 8000;
    QuorvelLib::ResetStatics();
    {
        Engine engine;
        StartClient(engine);
        RunFrames(state, engine);
    }
    // Set before Stop so that a waiting handler can return early.
    stopping = true;
    WebClient::CancelAll();
    server.Stop();
    // The limits and settings are shared state that would otherwise carry over into later
    // benchmarks.
    PromotionLimits::Reset();
    Settings::Reset();
}
BENCHMARK(BM_FramesWhileTheServerTakesFiveSeconds)->Unit(benchmark::kMicrosecond)->MinTime(4.5)->UseRealTime();

}  // namespace
