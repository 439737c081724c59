// Cost of the UI for a busy menu: 300 images and 100 changing texts drawn by the software
// renderer, and a pointer raycast over them.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/app/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SdlRenderBackend.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UI.h"

namespace {

// Scene shared by both benchmarks: 100 rows, each with its own image, two icon images and a label,
// which makes 300 images and 100 texts. The engine is declared first and so destroyed last, and
// the backend outlives the renderer that was built on a reference to it.
struct Menu {
    Engine engine;
    std::unique_ptr<SdlRenderBackend> backend = SdlRenderBackend::CreateSoftware(480, 800);
    std::unique_ptr<RenderSystem> render = std::make_unique<RenderSystem>(*backend);
    std::vector<Text*> texts;

    Menu() {
        Canvas* canvas = GameObject::Create("canvas")->AddComponent<Canvas>();
        for (int i = 0; i < 100; ++i) {
            auto* row = RectTransform::Of(GameObject::Create("row", canvas->transform()));
            row->sizeDelta = {400, 40};
            // Only 20 distinct heights exist, from -380 to 380 in steps of 40, so five rows lie on
            // top of each other at each height: rows 0, 20, 40, 60 and 80 all sit at -380.
            row->SetAnchoredPosition({0, static_cast<float>(i % 20) * 40 - 380});
            row->gameObject()->AddComponent<Image>()->color = {0.2f, 0.3f, 0.5f, 1};
            for (int j = 0; j < 2; ++j) {
                auto* icon = RectTransform::Of(GameObject::Create("icon", row->transform()));
                icon->sizeDelta = {30, 30};
                icon->SetAnchoredPosition({static_cast<float>(j * 40 - 180), 0});
                icon->gameObject()->AddComponent<Image>();
            }
            auto* label = RectTransform::Of(GameObject::Create("label", row->transform()));
            label->sizeDelta = {300, 36};
            texts.push_back(label->gameObject()->AddComponent<Text>());
        }
    }
};

void BM_UIFrame(benchmark::State& state) {
    Log::SetEcho(false);
    Menu menu;
    int frame = 0;
    for (auto _ : state) {
        // A new number each frame gives every label a different string from the frame before, so
        // no frame can reuse the last one's text.
        for (Text* t : menu.texts) t->text = "Score " + std::to_string(frame);
        ++frame;
        menu.render->Render();
    }
    state.counters["graphics"] = menu.render->graphicsDrawn();
}
BENCHMARK(BM_UIFrame)->Unit(benchmark::kMillisecond);

void BM_UIRaycast(benchmark::State& state) {
    Log::SetEcho(false);
    Menu menu;
    // One frame is rendered before the timed loop, so its cost stays out of the raycast figure.
    menu.render->Render();
    for (auto _ : state) benchmark::DoNotOptimize(UI::Raycast({240, 400}));
}
BENCHMARK(BM_UIRaycast)->Unit(benchmark::kMicrosecond);

}  // namespace
