/*
 * Keeps the list of woken canvas graphics, gives each its place in the draw order and converts
 * between screen, local and backend coordinates. Drawing and raycasts both take their order from
 * MakeKey, so what is seen on top is also what is hit. MakeKey also records whether the root
 * canvas is an overlay, and ToBackend depends on that, so it must run first.
 */
#include "platform/ui/UIGraphic.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/DrawContext.h"
#include "platform/render/DrawKey.h"
#include "platform/render/Projection.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace {
std::vector<UIGraphic*> g_uiGraphics;
unsigned g_lastDrawnFrame = 0;
}  // namespace

const std::vector<UIGraphic*>& UIGraphic::All() { return g_uiGraphics; }

// The listed flag is not carried over: a copy enters the list only through its own Awake.
UIGraphic::UIGraphic(const UIGraphic& other) : Graphic(other), raycastTarget(other.raycastTarget) {}

UIGraphic::~UIGraphic() {
    if (m_listed.value) g_uiGraphics.erase(std::remove(g_uiGraphics.begin(), g_uiGraphics.end(), this), g_uiGraphics.end());
}

void UIGraphic::Awake() {
    g_uiGraphics.push_back(this);
    m_listed = true;
}

RectTransform* UIGraphic::rectTransform() {
    if (RectTransform* rt = m_rect.value.get()) return rt;
    RectTransform* rt = RectTransform::Of(gameObject());
    m_rect = Ref<RectTransform>(rt);
    return rt;
}

Canvas* UIGraphic::canvas() const { return Canvas::Of(gameObject()); }

Rect UIGraphic::localRect() { return rectTransform()->rect(); }

bool UIGraphic::MakeKey(DrawKey& key) {
    Canvas* c = canvas();
    if (!c) return false;
    Canvas* root = c->rootCanvas();
    root->Refresh();
    // Anchors are applied after the root canvas is refreshed, so that they work from its current
    // state.
    rectTransform()->ApplyAnchorsUp();
    const bool overlay = root->renderMode == CanvasRenderMode::ScreenSpaceOverlay;
    m_overlay = overlay;
    key.pass = overlay ? DrawKey::Overlay : DrawKey::WorldCanvas;
    key.canvasOrder = c->sortingOrder;
    key.canvasSerial = c->serial();
    key.order = sortingOrder;
    key.serial = serial();
    FillPath(key, *c);
    return true;
}

void UIGraphic::FillPath(DrawKey& key, const Canvas& canvas) const {
    uint16_t path[64];
    int depth = 0;
    for (const Transform* t = transform(); t && t->gameObject() != canvas.gameObject() && depth < 64; t = t->parent())
        path[depth++] = static_cast<uint16_t>(t->GetSiblingIndex());
    // Deeper than the key holds: the outer levels decide, creation order the rest.
    key.pathLength = static_cast<uint8_t>(std::min(depth, DrawKey::kMaxPath));
    // The path was gathered from the graphic upwards, but the key needs the outermost level first.
    // A graphic with sibling index 2 in a panel with index 5 gathers {2, 5} and stores {5, 2}.
    for (int i = 0; i < key.pathLength; ++i) key.path[i] = path[depth - 1 - i];
}

bool UIGraphic::PrepareDraw(DrawKey& key, const DrawContext& context) {
    // The first graphic prepared in a frame opens the layout pass, and the others of that frame
    // share it.
    if (context.frameSerial() != g_lastDrawnFrame) {
        g_lastDrawnFrame = context.frameSerial();
        RectTransform::BeginLayoutPass();
    }
    if (!MakeKey(key)) {
        if (!m_reportedOutside.value) Log::Error("UI graphic '" + name() + "' is not under a canvas; it is not drawn");
        m_reportedOutside = true;
        return false;
    }
    return key.pass == DrawKey::Overlay || context.hasCamera();
}

Affine2D UIGraphic::ToBackend(const DrawContext& context) const {
    return (m_overlay.value ? context.screenToBackend() : context.worldToBackend()) * transform()->localToWorld();
}

bool UIGraphic::ScreenToLocal(Vector2 screen, Vector2& local) {
    Canvas* c = canvas();
    Vector3 point;
    if (!c || !c->ScreenToCanvasSpace(screen, point)) return false;
    c->rootCanvas()->Refresh();
    rectTransform()->ApplyAnchorsUp();
    const Affine2D toWorld = transform()->localToWorld();
    // A transform scaled to nothing has no inverse, so no local point exists.
    if (Projection::UniformScale(toWorld) < 1e-6f) return false;
    local = toWorld.Inverse().Apply(point).xy();
    return true;
}

bool UIGraphic::ContainsScreenPoint(Vector2 screen) {
    Vector2 local;
    return ScreenToLocal(screen, local) && localRect().Contains(local);
}
