/*
 * Keeps the list of enabled canvases and works out from it which canvas an object lies in, how
 * canvases nest and how a root canvas fits the screen. Enabling adds a canvas to the list and
 * disabling or destroying removes it, so the parent and root lookups pass over a disabled canvas.
 * Refresh writes the root's transform and size from the current screen, which makes later
 * screen-to-canvas answers plain pixels for overlays.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

namespace {
std::vector<Canvas*> g_canvases;
uint64_t g_nextSerial = 1;
}  // namespace

const std::vector<Canvas*>& Canvas::All() { return g_canvases; }

// Climbs from the object to its root and scans the list at each level, so the nearest canvas wins
// whatever its place in the list.
Canvas* Canvas::Of(const GameObject* obj) {
    for (const GameObject* o = obj; o; o = o->transform().parent() ? o->transform().parent()->gameObject() : nullptr)
        for (Canvas* c : g_canvases)
            if (c->gameObject() == o) return c;
    return nullptr;
}

float Canvas::ScaleFactor(Vector2 screen, Vector2 reference, ScreenMatchMode mode, float match) {
    // A size of zero or less gives 1, which keeps the logarithms below and Refresh's division by
    // the scale finite.
    if (reference.x <= 0 || reference.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
    const float sx = screen.x / reference.x, sy = screen.y / reference.y;
    // For 1080 x 1920 against 480 x 800 the ratios are 2.25 and 2.4; taking 2.25 gives a canvas of
    // 480 x 853.3 units.
    if (mode == ScreenMatchMode::Expand) return std::min(sx, sy);
    const float t = Mathf::Clamp01(match);
    // Ratios of 1 and 4 with a match of 0.5 have logs 0 and 2, so the scale is 2, not the
    // arithmetic mean of 2.5.
    return std::exp2(std::log2(sx) * (1 - t) + std::log2(sy) * t);
}

float Canvas::scaleFactor() const {
    if (renderMode == CanvasRenderMode::WorldSpace) return 1;
    const Vector2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    return ScaleFactor(screen, referenceResolution, screenMatchMode, matchWidthOrHeight);
}

Canvas* Canvas::parentCanvas() const {
    // The search starts at the parent object, since starting here would find this canvas itself.
    const Transform* parent = transform()->parent();
    return parent ? Of(parent->gameObject()) : nullptr;
}

Canvas* Canvas::rootCanvas() {
    Canvas* c = this;
    while (Canvas* outer = c->parentCanvas()) c = outer;
    return c;
}

bool Canvas::receivesTouches() {
    for (Canvas* c = this; c; c = c->parentCanvas())
        if (!c->touchEnabled) return false;
    return true;
}

RectTransform* Canvas::rectTransform() {
    if (RectTransform* rt = m_rect.value.get()) return rt;
    RectTransform* rt = RectTransform::Of(gameObject());
    m_rect = Ref<RectTransform>(rt);
    return rt;
}

void Canvas::Awake() {
    rectTransform();
    // The pointer reaches canvases through the event system, so a scene with UI always has one.
    EventSystem::Ensure();
}

void Canvas::OnEnable() {
    // 0 means no serial yet, which is why the counter starts at 1; enabling again keeps the first
    // number.
    if (m_serial.value == 0) m_serial = g_nextSerial++;
    if (std::find(g_canvases.begin(), g_canvases.end(), this) == g_canvases.end()) g_canvases.push_back(this);
}

void Canvas::OnDisable() { Leave(); }
void Canvas::OnDestroy() { Leave(); }

void Canvas::Leave() {
    g_canvases.erase(std::remove(g_canvases.begin(), g_canvases.end(), this), g_canvases.end());
}

void Canvas::Refresh() {
    RectTransform* rt = rectTransform();
    // A nested canvas keeps the size and place its own rect transform gives it.
    if (!isRootCanvas()) return;
    if (renderMode == CanvasRenderMode::WorldSpace) {
        rt->sizeDelta = referenceResolution;
        return;
    }
    // A screen canvas is a root object: its space is the screen's pixels, origin bottom-left.
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    const float s = scaleFactor();
    Transform& t = *transform();
    t.localPosition = {w / 2, h / 2, t.localPosition.z};
    t.localRotation = 0;
    t.localScale = {s, s, 1};
    rt->anchorMin = rt->anchorMax = rt->pivot = {0.5f, 0.5f};
    // Dividing by the scale cancels localScale, so the rectangle covers exactly w x h pixels.
    rt->sizeDelta = {w / s, h / s};
}

bool Canvas::ScreenToCanvasSpace(Vector2 screen, Vector3& out) {
    if (rootCanvas()->renderMode == CanvasRenderMode::ScreenSpaceOverlay) {
        out = Vector3(screen);
        return true;
    }
    const Camera* cam = Camera::main();
    if (!cam || cam->orthographicSize <= 0) return false;
    out = cam->ScreenToWorldPoint(Vector3(screen));
    return true;
}
