/*
 * Converts between world points and the positions of objects on an overlay canvas, where a
 * position is in screen pixels. Objects elsewhere use their world position directly.
 */
#include "powerups/ScreenSpace.h"

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

bool ScreenSpace::OnScreenCanvas(const GameObject& obj) {
    Canvas* canvas = Canvas::Of(&obj);
    // Also demands a main camera, so callers may use it unchecked once this returns true.
    return canvas && canvas->rootCanvas()->renderMode == CanvasRenderMode::ScreenSpaceOverlay && Camera::main();
}

void ScreenSpace::LayOut(GameObject& obj) {
    Canvas* canvas = Canvas::Of(&obj);
    if (!canvas) return;
    // The root canvas is refreshed before the anchors are applied, since they are laid out against
    // it.
    canvas->rootCanvas()->Refresh();
    RectTransform::BeginLayoutPass();
    RectTransform::Of(&obj)->ApplyAnchorsUp();
}

Vector3 ScreenSpace::WorldPoint(GameObject& obj) {
    if (!OnScreenCanvas(obj)) return obj.transform().position();
    LayOut(obj);
    const Vector3 p = obj.transform().position();
    const Vector3 world = Camera::main()->ScreenToWorldPoint({p.x, p.y, 0});
    return {world.x, world.y, 0};
}

void ScreenSpace::PlaceAt(GameObject& obj, Vector3 world) {
    // Read before the move, because both branches replace only x and y.
    const float depth = obj.transform().position().z;
    if (!OnScreenCanvas(obj)) {
        obj.transform().SetPosition({world.x, world.y, depth});
        return;
    }
    const Vector3 screen = Camera::main()->WorldToScreenPoint(world);
    obj.transform().SetPosition({screen.x, screen.y, depth});
}
