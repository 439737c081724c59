/*
 * Computes sizes from the parent chain and keeps each transform at its anchor reference plus an
 * offset. ApplyAnchors compares the local position with the one it last wrote: a difference means
 * that other code moved the object, and the offset is taken from there. Any method here that
 * writes the position must therefore also update m_written.
 */
#include "platform/ui/RectTransform.h"

#include "platform/core/GameObject.h"

namespace {
Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
}  // namespace

RectTransform* RectTransform::Of(GameObject* obj) {
    if (!obj) return nullptr;
    if (auto* rt = obj->GetComponent<RectTransform>()) return rt;
    return obj->AddComponent<RectTransform>();
}

RectTransform* RectTransform::parentRect() const {
    Transform* parent = transform()->parent();
    if (!parent) return nullptr;
    GameObject* p = parent->gameObject();
    // Looked up again while the parent has none: it may get one later (a canvas adds its own).
    RectTransform* cached = m_parentId.value == p->id() ? m_parent.value.get() : nullptr;
    if (cached) return cached;
    // The id ties the cached reference to one parent object, so a rect moved under another parent
    // isn't answered with the old one.
    m_parentId = p->id();
    cached = p->GetComponent<RectTransform>();
    m_parent = Ref<RectTransform>(cached);
    return cached;
}

Vector2 RectTransform::size() const {
    const RectTransform* parent = parentRect();
    const Vector2 parentSize = parent ? parent->size() : Vector2{};
    // Under a parent 480 wide, anchors 0 and 1 with a sizeDelta of -20 give 460; without a parent
    // rect the size is sizeDelta alone.
    return Mul(parentSize, anchorMax - anchorMin) + sizeDelta;
}

Rect RectTransform::rect() const {
    const Vector2 s = size();
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

void RectTransform::SetSize(Vector2 wanted) {
    const RectTransform* parent = parentRect();
    const Vector2 parentSize = parent ? parent->size() : Vector2{};
    sizeDelta = wanted - Mul(parentSize, anchorMax - anchorMin);
}

Vector2 RectTransform::AnchorReference(const RectTransform& parent) const {
    const Rect pr = parent.rect();
    // With anchors apart, the pivot picks the point between them: 0.2 and 0.6 with a pivot of 0.5
    // give 0.4, which is x -40 in a parent 400 wide with a centred pivot.
    const Vector2 anchor = anchorMin + Mul(anchorMax - anchorMin, pivot);
    return pr.min() + Mul(pr.size(), anchor);
}

void RectTransform::ApplyAnchors() {
    const RectTransform* parent = parentRect();
    if (!parent) return;
    Vector3& local = transform()->localPosition;
    const uint64_t parentId = transform()->parent()->gameObject()->id();
    const Vector2 reference = AnchorReference(*parent);
    // A move by someone else counts from the reference it was made against: the old one under
    // the same parent, the new one after a change of parent (which placed it there on purpose).
    if (local.xy() != m_written) m_anchored = local.xy() - (parentId == m_placedUnder.value ? m_reference : reference);
    m_placedUnder = parentId;
    m_reference = reference;
    // Written even if nothing moved the object: with both anchors at 1 and an offset of -10, a
    // centred parent growing from 400 to 600 takes x from 190 to 290.
    local.x = m_reference.x + m_anchored.x;
    local.y = m_reference.y + m_anchored.y;
    m_written = local.xy();
}

void RectTransform::ApplyAnchorsUp() {
    if (m_pass.value == s_pass) return;
    // Marked before climbing, so siblings that share a parent have it placed once per pass.
    m_pass = s_pass;
    RectTransform* parent = parentRect();
    if (!parent) return;
    parent->ApplyAnchorsUp();
    ApplyAnchors();
}

Vector2 RectTransform::anchoredPosition() {
    if (!parentRect()) return transform()->localPosition.xy();
    ApplyAnchors();
    return m_anchored;
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    // Brings m_reference up to date with the current parent and anchors before the new offset is
    // added to it.
    ApplyAnchors();
    m_anchored = position;
    Vector3& local = transform()->localPosition;
    local.x = m_reference.x + position.x;
    local.y = m_reference.y + position.y;
    m_written = local.xy();
}

void RectTransform::FillParent() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    // Comes after the anchors are set, because the reference point is computed from them.
    SetAnchoredPosition({0, 0});
}
