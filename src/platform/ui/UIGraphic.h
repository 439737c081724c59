#pragma once
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/render/Graphic.h"
#include "platform/render/NotCopied.h"
#include "platform/render/Rect.h"

class Canvas;
class RectTransform;

/// A graphic on a canvas (images and texts): it fills its RectTransform's rectangle, in reference
/// pixels, drawn through the canvas after the world, and it can catch the pointer.
class UIGraphic : public Graphic {
public:
    /// When true the graphic catches the pointer where it is drawn (see UI::Raycast).
    bool raycastTarget = true;

    /// The UI graphics of the world that have woken (active at least once), in no order.
    static const std::vector<UIGraphic*>& All();

    /// The object's rect transform, added when missing.
    RectTransform* rectTransform();
    /// The nearest enabled canvas at or above the object; null when it is outside any canvas.
    Canvas* canvas() const;
    /// The rectangle it fills, local units, pivot at the origin.
    Rect localRect();
    /// Fills in its place in the canvas draw order (the same order raycasts use); false outside a
    /// canvas. Refreshes the canvas and the rect anchors first.
    bool MakeKey(DrawKey& key);
    /// The local point under a screen point; false outside a canvas, without a camera for a world
    /// canvas, or while the graphic is scaled to nothing.
    bool ScreenToLocal(Vector2 screen, Vector2& local);
    /// True when the screen point falls inside its rectangle.
    bool ContainsScreenPoint(Vector2 screen);

    /// Places it after the world in its canvas's order; false outside a canvas (logged once) or
    /// on a world canvas without a camera.
    bool PrepareDraw(DrawKey& key, const DrawContext& context) override;
    /// The raycastTarget flag.
    bool IsRaycastTarget() const override { return raycastTarget; }

protected:
    UIGraphic() = default;
    UIGraphic(const UIGraphic& other);
    ~UIGraphic() override;
    /// Joins All().
    void Awake() override;
    /// Local units to the backend's pixels for this frame.
    Affine2D ToBackend(const DrawContext& context) const;

private:
    NotCopied<Ref<RectTransform>> m_rect;
    NotCopied<bool> m_listed;
    NotCopied<bool> m_overlay;  // the pass of the last MakeKey
    NotCopied<bool> m_reportedOutside;

    void FillPath(DrawKey& key, const Canvas& canvas) const;
};
