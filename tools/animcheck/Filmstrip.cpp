/*
 * Builds one object per grid cell, lets it play for as long as its column asks, and saves the
 * whole scene as one picture. Render sets up the engine, a software renderer and a camera fitted
 * to the grid, then has MakeCell create the cells. Start times are staggered instead of capture
 * times, so a single draw after the last frame shows every column at its own moment. MakeCell
 * builds either a rig or a sprite with children, and Start plays the state on whichever component
 * it finds.
 */
#include "Filmstrip.h"

#include <cmath>

#include "platform/anim/Animator.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/app/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SdlRenderBackend.h"
#include "platform/render/SpriteRenderer.h"

namespace {
constexpr int kCellPixels = 150;
constexpr int kOrdersPerCell = 40;
}  // namespace

bool Filmstrip::Render(std::string& error) {
    const int rows = static_cast<int>(m_options.states.size());
    Engine engine;
    auto backend = SdlRenderBackend::CreateSoftware(m_options.columns * kCellPixels, rows * kCellPixels);
    // The comma operator stores the reason and then yields false, so an early exit fills error and
    // fails in one statement.
    if (!backend) return error = "no software renderer", false;
    RenderSystem render(*backend);
    if (!render.LoadAtlas()) return error = "the build's atlas could not be loaded", false;
    auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    // Half the grid's height in world units: 3 rows at a spacing of 1.6 give 2.4.
    camera->orthographicSize = rows * m_options.spacing / 2;
    camera->backgroundColor = Color(0.55f, 0.68f, 0.8f, 1);
    // Cells start their state in turn, so that at the last frame column c is c x step seconds in.
    const int lastFrame = static_cast<int>(std::lround((m_options.columns - 1) * m_options.step * 60));
    // With 8 columns and a step of 0.1, lastFrame is 42: column 7 starts on frame 0 and column 0
    // on frame 42, which is why the loop below includes lastFrame.
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < m_options.columns; ++c)
            m_cells.push_back({MakeCell(r, c), lastFrame - static_cast<int>(std::lround(c * m_options.step * 60)),
                               m_options.states[r]});
    engine.RunFrames(1);
    for (const Cell& cell : m_cells) {
        auto* skeleton = cell.object->GetComponent<SkeletonAnimation>();
        if (GameObject* part = skeleton ? skeleton->FindPart(m_options.hidePart) : nullptr) part->SetActive(false);
    }
    for (int frame = 0; frame <= lastFrame; ++frame) {
        for (const Cell& cell : m_cells)
            if (cell.startFrame == frame) Start(cell);
        engine.RunFrames(1);
    }
    render.Render();
    if (!render.SaveScreenshot(m_options.outPath)) return error = "cannot write " + m_options.outPath, false;
    return true;
}

GameObject* Filmstrip::MakeCell(int row, int column) {
    const int rows = static_cast<int>(m_options.states.size());
    const float x = (column - (m_options.columns - 1) / 2.0f) * m_options.spacing;
    // Row 0 is the top one. With 3 rows, spacing 1.6 and baseline 0.15 its origin is at (1.5 - 0 -
    // 1 + 0.15) x 1.6 = 1.04, that is 0.24 above the cell's lower edge at 0.8.
    const float y = (rows / 2.0f - row - 1 + m_options.baseline) * m_options.spacing;
    // Reserves a block of sorting orders per cell. Children count up from this value, so more than
    // 39 of them would reach into the next cell's block.
    const int order = (row * m_options.columns + column) * kOrdersPerCell;
    GameObject* root = GameObject::Create(m_options.controller);
    root->transform().localPosition = {x, y, 0};
    root->transform().localScale = {m_options.scale, m_options.scale, 1};
    if (m_options.rig) {
        root->AddComponent<SkeletonAnimation>(m_options.controller)->SetSortingOrder(order);
        return root;
    }
    auto* renderer = root->AddComponent<SpriteRenderer>();
    renderer->sortingOrder = order;
    if (!m_options.rootSprite.empty()) renderer->SetSpriteName(m_options.rootSprite);
    BuildChildren(root, order);
    root->AddComponent<Animator>(m_options.controller);
    return root;
}

void Filmstrip::BuildChildren(GameObject* root, int order) const {
    // Listed parents come first; a child draws above everything listed before it.
    for (const std::string& path : m_options.children) {
        const size_t slash = path.rfind('/');
        // "Body/Glow" looks up "Body" under the root and names the child "Glow". A path whose
        // parent is not found is skipped and uses up no sorting order.
        Transform* parent = slash == std::string::npos ? &root->transform() : root->transform().Find(path.substr(0, slash));
        if (!parent) continue;
        GameObject* child = GameObject::Create(slash == std::string::npos ? path : path.substr(slash + 1), parent);
        child->AddComponent<SpriteRenderer>()->sortingOrder = ++order;
    }
}

void Filmstrip::Start(const Cell& cell) const {
    if (auto* skeleton = cell.object->GetComponent<SkeletonAnimation>()) skeleton->SetAnimation(cell.state, true);
    if (auto* animator = cell.object->GetComponent<Animator>()) animator->Play(cell.state);
}
