#include "bot/ScreenTap.h"

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

Vector2 ScreenTap::Of(Vector3 world) {
    const Camera* cam = Camera::main();
    return cam ? cam->WorldToScreenPoint(world).xy() : world.xy();
}

Vector2 ScreenTap::Of(GameObject& obj) {
    Canvas* canvas = Canvas::Of(&obj);
    if (!canvas) return Of(obj.transform().position());
    // Laid out first, as a touch would be: a headless play draws nothing that would do it.
    Canvas* root = canvas->rootCanvas();
    root->Refresh();
    RectTransform::BeginLayoutPass();
    RectTransform* rect = RectTransform::Of(&obj);
    rect->ApplyAnchorsUp();
    const Vector2 middle = rect->rect().center();
    const Vector3 point = obj.transform().TransformPoint({middle.x, middle.y, 0});
    // A screen canvas's space is the screen's pixels; a world canvas lies in the world.
    return root->renderMode == CanvasRenderMode::ScreenSpaceOverlay ? point.xy() : Of(point);
}
