/*
 * Computes the world frames of scene objects from their local fields and parent chain, and edits
 * the ordered child lists that form the hierarchy. Reads go through Cached, which first refreshes
 * the ancestors up to the root and recomputes only when the parent's stamp or the local bits
 * differ. The setters go the other way: they turn a world value into a local field through the
 * parent's frame, and the next read notices the change. Objects without a parent sit in the
 * current World's root list, so reordering or detaching them needs a World.
 */
#include "platform/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/World.h"

// The right operand applies first, so parent * child maps child space to the outer space. With a
// parent of scale 2 at x 10 and a child at x 3, tx is 2 * 3 + 10 = 16. Depth is only added, never
// scaled.
Affine2D Affine2D::operator*(const Affine2D& o) const {
    Affine2D r;
    r.a = a * o.a + c * o.b;
    r.b = b * o.a + d * o.b;
    r.c = a * o.c + c * o.d;
    r.d = b * o.c + d * o.d;
    r.tx = a * o.tx + c * o.ty + tx;
    r.ty = b * o.tx + d * o.ty + ty;
    r.tz = tz + o.tz;
    return r;
}

Affine2D Affine2D::Inverse() const {
    const float det = a * d - b * c;
    Affine2D r;
    // A collapsed frame, such as one with a zero x or y scale, has no inverse; the identity comes
    // back instead of infinities.
    if (std::fabs(det) < 1e-12f) return r;
    const float inv = 1.0f / det;
    r.a = d * inv;
    r.b = -b * inv;
    r.c = -c * inv;
    r.d = a * inv;
    // Uses the inverted axes set above, so it must follow them. For scale 2 and tx 10, r.a is 0.5
    // and r.tx is -5, which takes 16 back to 3.
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    r.tz = -tz;
    return r;
}

Affine2D Affine2D::TRS(Vector3 position, float rotationDeg, Vector3 scale) {
    const float rad = rotationDeg * Mathf::Deg2Rad;
    const float cs = std::cos(rad), sn = std::sin(rad);
    Affine2D m;
    // Scale applies before rotation. At 90 degrees with scale (2, 3) the x axis becomes about (0,
    // 2) and the y axis about (-3, 0).
    m.a = cs * scale.x;
    m.b = sn * scale.x;
    m.c = -sn * scale.y;
    m.d = cs * scale.y;
    m.tx = position.x;
    m.ty = position.y;
    m.tz = position.z;
    return m;
}

namespace {
// Shared by all transforms, so two recomputations never get the same stamp. The first one issued
// is 1, which leaves 0 to mean "no parent".
uint64_t g_worldStamp = 0;
uint64_t g_sweepCount = 0;
uint64_t g_sweep = 0;  // the read-only sweep under way, 0 when none

// Bits, not values: -0 and 0 give different frames, and a NaN must not force a recomputation
// on every read.
uint32_t Bits(float f) {
    uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    return u;
}
bool SameBits(float a, float b) { return Bits(a) == Bits(b); }
bool SameBits(Vector3 a, Vector3 b) { return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.z, b.z); }
}  // namespace

Transform* Transform::parent() const { return m_parent ? &m_parent->transform() : nullptr; }

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return &m_children[static_cast<size_t>(index)]->transform();
}

Transform* Transform::Find(const std::string& path) const {
    const size_t slash = path.find('/');
    const std::string head = path.substr(0, slash);
    for (GameObject* child : m_children) {
        if (child->name != head) continue;
        if (slash == std::string::npos) return &child->transform();
        // Siblings may share a name: when the rest of the path is missing under this one, the loop
        // goes on to the next match.
        if (Transform* found = child->transform().Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent()) t = t->parent();
    return t;
}

int Transform::GetSiblingIndex() const {
    const auto& list = m_parent ? m_parent->transform().m_children : World::Current().Roots();
    auto it = std::find(list.begin(), list.end(), m_owner);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& list = m_parent ? m_parent->transform().m_children : World::Current().MutableRoots();
    auto it = std::find(list.begin(), list.end(), m_owner);
    if (it == list.end()) return;
    // The index counts positions after removal: moving A to 1 in [A, B, C] gives [B, A, C].
    list.erase(it);
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, m_owner);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

// Leaves the object in neither a child list nor the roots; the caller must place, keep or release
// it.
void Transform::Detach() {
    auto& list = m_parent ? m_parent->transform().m_children : World::Current().MutableRoots();
    list.erase(std::remove(list.begin(), list.end(), m_owner), list.end());
    m_parent = nullptr;
    m_world.valid = false;
    m_owner->InvalidateActiveChain();
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject* target = newParent ? newParent->gameObject() : nullptr;
    if (target == m_parent) return;
    for (Transform* t = newParent; t; t = t->parent())
        if (t == this) return;  // would make a cycle
    // World values must be read before Detach, while the old parent still defines them.
    const Vector3 worldPos = position();
    const float worldRot = rotation();
    const Vector3 worldScale = lossyScale();
    const bool wasActive = m_owner->activeInHierarchy();
    Detach();
    m_parent = target;
    if (target) target->transform().m_children.push_back(m_owner);
    else World::Current().MutableRoots().push_back(m_owner);
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        // Division undoes the new parent's scale: world 2 under a parent of 4 gives local 0.5. A
        // zero parent scale gives 0 rather than a division by zero.
        const Vector3 ps = newParent ? newParent->lossyScale() : Vector3{1, 1, 1};
        localScale = {ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                      ps.z != 0 ? worldScale.z / ps.z : 0};
    }
    m_owner->OnHierarchyActiveMaybeChanged(wasActive);
}

bool Transform::LocalsMatch(const WorldCache& c) const {
    return SameBits(localPosition, c.localPosition) && SameBits(localRotation, c.localRotation) &&
           SameBits(localScale, c.localScale);
}

const Transform::WorldCache* Transform::ParentWorld() const {
    return m_parent ? &m_parent->transform().Cached() : nullptr;
}

// Each sweep gets a fresh number, so checks made in an earlier one don't count. Nested sweeps
// restore the outer number when they end.
Transform::ReadOnlySweep::ReadOnlySweep() : m_outer(g_sweep) { g_sweep = ++g_sweepCount; }

Transform::ReadOnlySweep::~ReadOnlySweep() { g_sweep = m_outer; }

const Transform::WorldCache& Transform::Cached() const {
    WorldCache& c = m_world;
    if (g_sweep != 0 && c.valid && c.sweep == g_sweep) return c;
    // The same operations in the same order as walking up the parents every time, so the
    // figures are the same to the bit.
    const WorldCache* p = ParentWorld();
    // A moved ancestor gets a new stamp, which makes its child recompute and take a new stamp too,
    // so the change travels down the chain on read.
    const uint64_t parentStamp = p ? p->stamp : 0;
    c.sweep = g_sweep;
    if (c.valid && c.parentStamp == parentStamp && LocalsMatch(c)) return c;
    const Affine2D local = Affine2D::TRS(localPosition, localRotation, localScale);
    c.world = p ? p->world * local : local;
    c.rotation = p ? p->rotation + localRotation : localRotation;
    c.scale = p ? Vector3{p->scale.x * localScale.x, p->scale.y * localScale.y, p->scale.z * localScale.z}
                : localScale;
    c.localPosition = localPosition;
    c.localRotation = localRotation;
    c.localScale = localScale;
    c.stamp = ++g_worldStamp;
    c.parentStamp = parentStamp;
    c.valid = true;
    return c;
}

Affine2D Transform::localToWorld() const { return Cached().world; }

Vector3 Transform::position() const {
    const WorldCache* p = ParentWorld();
    // Needs only the parent's frame, so the object's own cache is left untouched.
    return p ? p->world.Apply(localPosition) : localPosition;
}

void Transform::SetPosition(Vector3 world) {
    const WorldCache* p = ParentWorld();
    localPosition = p ? p->world.Inverse().Apply(world) : world;
}

float Transform::rotation() const { return Cached().rotation; }

void Transform::SetRotation(float worldDeg) {
    const WorldCache* p = ParentWorld();
    // Angles add up without wrapping: world 90 under a parent at 30 stores 60.
    localRotation = p ? worldDeg - p->rotation : worldDeg;
}

Vector3 Transform::lossyScale() const { return Cached().scale; }
