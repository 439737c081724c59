/*
 * Scales a picture by one factor, so that it fills its parent in both directions, and centres it
 * there; without a sprite or a parent rectangle the layout stays as it was.
 */
#include "scenes/flow/CoverImage.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

void CoverImage::Fit() {
    const Image* image = gameObject()->GetComponent<Image>();
    const Sprite* sprite = image ? image->sprite() : nullptr;
    RectTransform* rect = RectTransform::Of(gameObject());
    const RectTransform* parent = rect->parentRect();
    if (!sprite || !parent) return;
    const Vector2 art = sprite->size;
    const Vector2 room = parent->size();
    if (art.x <= 0 || art.y <= 0) return;
    // The larger ratio wins: art of 100 x 200 in a room of 300 x 400 gives max(3, 2) = 3, so 300 x
    // 600, with 100 cropped at the top and bottom.
    const float cover = std::max(room.x / art.x, room.y / art.y);
    rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
    rect->SetSize(art * cover);
    rect->SetAnchoredPosition({0, 0});
}
