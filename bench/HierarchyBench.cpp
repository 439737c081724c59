// Cost of the questions every frame asks of the scene tree: is an object active in the
// hierarchy, where is it in the world, and what does a weak reference point at.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/app/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"

namespace {

class Marker : public Behaviour<Marker> {};

constexpr int kRigs = 64;
constexpr int kDepth = 3;
constexpr int kBranching = 3;

/// 64 rigs, each a tree three levels deep with three children per node (40 objects a rig),
/// shaped like the skeletal rigs and boards the game moves.
struct Forest {
    Engine engine;
    std::vector<GameObject*> roots;
    std::vector<GameObject*> all;

    Forest() {
        Log::SetEcho(false);
        for (int r = 0; r < kRigs; ++r) {
            GameObject* root = GameObject::Create("rig");
            root->transform().localPosition = {static_cast<float>(r), 0, 0};
            roots.push_back(root);
            all.push_back(root);
            Grow(root, kDepth);
        }
    }

    void Grow(GameObject* parent, int depth) {
        if (depth == 0) return;
        for (int i = 0; i < kBranching; ++i) {
            GameObject* child = GameObject::Create("part", &parent->transform());
            Transform& t = child->transform();
            t.localPosition = {0.5f * static_cast<float>(i), 0.25f, 0};
            t.localRotation = 15.0f * static_cast<float>(i);
            t.localScale = {0.9f, 0.9f, 1};
            all.push_back(child);
            Grow(child, depth - 1);
        }
    }
};

/// One frame's reads of every object while one rig in eight moves.
void BM_HierarchyQueries(benchmark::State& state) {
    Forest forest;
    int frame = 0;
    for (auto _ : state) {
        for (size_t r = static_cast<size_t>(frame % 8); r < forest.roots.size(); r += 8)
            forest.roots[r]->transform().localPosition.y += 0.01f;
        ++frame;
        float sum = 0;
        int active = 0;
        for (GameObject* o : forest.all) {
            active += o->activeInHierarchy() ? 1 : 0;
            sum += o->transform().position().x + o->transform().rotation();
        }
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(active);
    }
    state.counters["objects"] = static_cast<double>(forest.all.size());
}
BENCHMARK(BM_HierarchyQueries)->Unit(benchmark::kMicrosecond);

/// Switching a rig off and on, then asking each of its parts whether it is active.
void BM_HierarchyToggle(benchmark::State& state) {
    Forest forest;
    for (auto _ : state) {
        for (GameObject* root : forest.roots) root->SetActive(false);
        for (GameObject* root : forest.roots) root->SetActive(true);
        int active = 0;
        for (GameObject* o : forest.all) active += o->activeInHierarchy() ? 1 : 0;
        benchmark::DoNotOptimize(active);
    }
}
BENCHMARK(BM_HierarchyToggle)->Unit(benchmark::kMicrosecond);

/// Reading 1,000 weak references to components, as kill lists and controllers do each frame.
void BM_RefGet(benchmark::State& state) {
    Forest forest;
    std::vector<Ref<Marker>> refs;
    for (size_t i = 0; i < 1000; ++i) refs.emplace_back(forest.all[i % forest.all.size()]->AddComponent<Marker>());
    for (auto _ : state) {
        int live = 0;
        for (const Ref<Marker>& r : refs) live += r.get() ? 1 : 0;
        benchmark::DoNotOptimize(live);
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_RefGet)->Unit(benchmark::kMicrosecond);

/// Making 1,000 weak references from raw pointers.
void BM_RefSet(benchmark::State& state) {
    Forest forest;
    std::vector<Ref<GameObject>> refs(1000);
    for (auto _ : state) {
        for (size_t i = 0; i < refs.size(); ++i) refs[i] = forest.all[(i * 7) % forest.all.size()];
        benchmark::DoNotOptimize(refs.data());
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_RefSet)->Unit(benchmark::kMicrosecond);

}  // namespace
