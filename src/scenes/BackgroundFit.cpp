/*
 * Scales the object evenly until its sprite covers the camera's view. The scale is worked out
 * afresh from the sprite's own size on every call, so repeated calls do not build up.
 */
#include "scenes/BackgroundFit.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"

void BackgroundFit::Fit() {
    const Camera* camera = Camera::main();
    const SpriteRenderer* renderer = gameObject()->GetComponent<SpriteRenderer>();
    const Sprite* sprite = renderer ? renderer->sprite() : nullptr;
    if (!camera || !sprite) return;
    const Vector2 size = sprite->worldSize();
    // Keeps the divisions below from a zero size.
    if (size.x <= 0 || size.y <= 0) return;
    // The larger ratio fills both axes: a view 10 wide and 20 high over a 5 by 5 sprite gives
    // max(2, 4) = 4, and the sides are cropped.
    const float cover = std::max(2 * camera->halfWidth() / size.x, 2 * camera->orthographicSize / size.y);
    transform()->localScale = {cover, cover, 1};
}
