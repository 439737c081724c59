/*
 * Finds what a screen point hits by giving graphics and blocking canvases the same kind of draw
 * key and keeping the greatest. HandlerFor then climbs from a graphic to the component that takes
 * the pointer. The remaining calls are yes or no questions built on the raycast or on the event
 * system.
 */
#include "platform/ui/UI.h"

#include <climits>

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/render/DrawKey.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIGraphic.h"

namespace {

// A blocking canvas lies just under its own graphics and over everything drawn before it.
DrawKey BlockerKey(Canvas& canvas) {
    DrawKey key;
    Canvas* root = canvas.rootCanvas();
    root->Refresh();
    key.pass = root->renderMode == CanvasRenderMode::ScreenSpaceOverlay ? DrawKey::Overlay : DrawKey::WorldCanvas;
    key.canvasOrder = canvas.sortingOrder;
    key.canvasSerial = canvas.serial();
    // The lowest possible order puts the blocker below the canvas's graphics, whose keys match it
    // up to this field.
    key.order = INT_MIN;
    return key;
}

}  // namespace

UIRaycastHit UI::Raycast(Vector2 screen) {
    RectTransform::BeginLayoutPass();
    UIRaycastHit hit;
    DrawKey best;
    bool found = false;
    for (UIGraphic* g : UIGraphic::All()) {
        if (!g->raycastTarget || !g->isActiveAndEnabled()) continue;
        Canvas* c = g->canvas();
        DrawKey key;
        if (!c || !c->receivesTouches() || !g->MakeKey(key) || !g->ContainsScreenPoint(screen)) continue;
        // The list is unordered, so a graphic replaces the best so far only when it draws later.
        if (found && !DrawKey::Less(best, key)) continue;
        best = key;
        hit.graphic = g;
        found = true;
    }
    for (Canvas* c : Canvas::All()) {
        if (!c->blocksTouches || !c->receivesTouches()) continue;
        const DrawKey key = BlockerKey(*c);
        if (found && !DrawKey::Less(best, key)) continue;
        best = key;
        // Replacing the whole hit drops a graphic found earlier, since it lies under this blocker.
        hit = {nullptr, c};
        found = true;
    }
    return hit;
}

bool UI::IsPointerOverUI() { return IsPointerOverUI(Input::mousePosition()); }

bool UI::IsPointerOverUI(Vector2 screen) { return Raycast(screen).overUI(); }

bool UI::PressStartedOverUI() {
    const EventSystem* events = EventSystem::current();
    return events && events->pressStartedOverUI();
}

PointerHandler* UI::HandlerFor(UIGraphic* graphic) {
    if (!graphic) return nullptr;
    const Canvas* canvas = graphic->canvas();
    for (GameObject* o = graphic->gameObject(); o;) {
        for (int i = 0; i < o->componentCount(); ++i) {
            auto* h = dynamic_cast<PointerHandler*>(o->ComponentAt(i));
            if (h && h->isActiveAndEnabled()) return h;
        }
        // Tested after the components, so a handler on the canvas object itself still counts, but
        // nothing above it does.
        if (canvas && o == canvas->gameObject()) break;
        Transform* parent = o->transform().parent();
        o = parent ? parent->gameObject() : nullptr;
    }
    return nullptr;
}
