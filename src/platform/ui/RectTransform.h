#pragma once
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector2.h"
#include "platform/render/NotCopied.h"
#include "platform/render/Rect.h"

/// The rectangle of a UI object inside its parent's rectangle, in reference pixels. Anchors are
/// fractions of the parent's rectangle; with both anchors at one point the size is sizeDelta,
/// with them apart the size stretches with the parent (plus sizeDelta). The object's Transform
/// stays the truth for where it is: its local position is the pivot's place relative to the
/// parent's pivot, and its rotation and scale (animated like any object's) turn and scale the
/// rectangle and everything below it.
///
/// anchoredPosition is the pivot's offset from the anchor reference point. It is kept when the
/// parent's rectangle, the anchors or the screen change. When something else moves the
/// transform (an animation clip, game code writing localPosition, SetParent keeping the world
/// position), the new place is adopted. A rect under an object without a rect transform is a
/// root: placed by its transform alone, sized by sizeDelta.
class RectTransform : public Behaviour<RectTransform> {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    /// The point of the rectangle that the transform places, as a fraction of its size.
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100, 100};

    /// The object's rect transform, added when it has none.
    static RectTransform* Of(GameObject* obj);

    /// The rectangle in the object's local units (reference pixels), the pivot at the origin.
    Rect rect() const;
    /// Width and height in reference pixels.
    Vector2 size() const;
    /// Sets sizeDelta so that the size becomes `size` with the current anchors.
    void SetSize(Vector2 size);
    /// The pivot's offset from the anchor reference point, reference pixels.
    Vector2 anchoredPosition();
    /// Moves the pivot to that offset from the anchor reference point.
    void SetAnchoredPosition(Vector2 position);
    /// Stretches over the whole parent: anchors 0 and 1, no size delta, no offset.
    void FillParent();
    /// The parent's rect transform, or null for the root of a UI tree.
    RectTransform* parentRect() const;

    /// Re-places the transform for the current parent rectangle and anchors (see the class).
    /// Rects without a parent rect are placed by their transform alone.
    void ApplyAnchors();
    /// ApplyAnchors for this rect and its parents, once per layout pass.
    void ApplyAnchorsUp();
    /// Starts a new layout pass: the next ApplyAnchorsUp of every rect does its work again.
    static void BeginLayoutPass() { ++s_pass; }

private:
    // Bookkeeping of the anchored position: settings of the object, so a copy keeps them.
    Vector2 m_anchored{};
    Vector2 m_reference{};
    Vector2 m_written{};
    mutable NotCopied<Ref<RectTransform>> m_parent;
    mutable NotCopied<uint64_t> m_parentId;  // id of the object m_parent was looked up for
    NotCopied<uint64_t> m_placedUnder;  // id of the parent the last ApplyAnchors placed it in
    NotCopied<unsigned> m_pass;
    static inline unsigned s_pass = 1;

    Vector2 AnchorReference(const RectTransform& parent) const;
};
