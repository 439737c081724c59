// Logic cost of one frame for a busy scene: 2,000 active objects and 500 running routines.
#include <benchmark/benchmark.h>

#include "platform/app/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Routine.h"
#include "platform/core/Time.h"

namespace {

// Times Engine::Frame over a scene built once before the loop, where every object turns in Update
// and some also run a scale routine. The routine count is read after the last frame.
class Spinner : public Behaviour<Spinner> {
public:
    void Update() override { transform()->localRotation += 90 * Time::deltaTime(); }
};

// Never finishes, so the load stays constant; t must outlive the routine.
Routine Pulse(Transform* t, float period) {
    while (true) {
        t->localScale = {1.1f, 1.1f, 1};
        co_await Wait(period);
        t->localScale = {1, 1, 1};
        co_await NextFrame();
    }
}

void BM_LogicFrame(benchmark::State& state) {
    Log::SetEcho(false);
    Engine engine;
    for (int i = 0; i < 2000; ++i) {
        GameObject* obj = GameObject::Create("obj");
        obj->transform().localPosition = {static_cast<float>(i % 40), static_cast<float>(i / 40), 0};
        Spinner* s = obj->AddComponent<Spinner>();
        // Periods run from 0.05 to 0.35 s, which spreads the wake-ups: i = 4 gives 0.05 * 5 = 0.25
        // s.
        if (i % 4 == 0) s->StartRoutine(Pulse(&obj->transform(), 0.05f * static_cast<float>(1 + i % 7)));
    }
    for (auto _ : state) engine.Frame();
    state.counters["objects"] = 2000;
    state.counters["routines"] = static_cast<double>(engine.scheduler().runningCount());
}
BENCHMARK(BM_LogicFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
