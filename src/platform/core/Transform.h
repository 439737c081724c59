#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Vector3.h"

class GameObject;

/// A 2D affine frame (rotation, non-uniform scale, translation) with a depth offset.
struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1;  // columns: x axis (a, b), y axis (c, d)
    float tx = 0, ty = 0, tz = 0;

    Vector3 Apply(Vector3 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, p.z + tz}; }
    Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Affine2D operator*(const Affine2D& o) const;
    Affine2D Inverse() const;
    static Affine2D TRS(Vector3 position, float rotationDeg, Vector3 scale);
};

/// Position, rotation about the view axis and scale of a scene object, relative to its parent.
/// The children keep their order; they are not owned here (the world owns every object).
class Transform {
public:
    explicit Transform(GameObject* owner) : m_owner(owner) {}

    GameObject* gameObject() const { return m_owner; }
    Transform* parent() const;
    /// Re-parents; with worldPositionStays the world position, rotation and scale are kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(m_children.size()); }
    /// The child at the index in order, or null when out of range.
    Transform* GetChild(int index) const;
    /// A descendant by a '/'-separated path of names (inactive ones included), or null.
    Transform* Find(const std::string& path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    Transform* root();

    Vector3 localPosition = {0, 0, 0};
    /// Degrees counter-clockwise about the view axis.
    float localRotation = 0;
    Vector3 localScale = {1, 1, 1};

    Vector3 position() const;
    void SetPosition(Vector3 world);
    float rotation() const;
    void SetRotation(float worldDeg);
    /// Product of the scales up the hierarchy (rotations ignored).
    Vector3 lossyScale() const;
    /// The local-to-world frame, kept between reads until this or an ancestor moves or reparents.
    Affine2D localToWorld() const;
    Affine2D worldToLocal() const { return localToWorld().Inverse(); }
    Vector3 TransformPoint(Vector3 local) const { return localToWorld().Apply(local); }
    Vector3 InverseTransformPoint(Vector3 world) const { return worldToLocal().Apply(world); }
    void Translate(Vector3 delta) { SetPosition(position() + delta); }

    const std::vector<GameObject*>& children() const { return m_children; }

    /// While one lives, no transform may be moved, scaled, turned or reparented: each world frame
    /// is then checked against its parents once, not on every read. For sweeps that read the
    /// frames of many objects under the same parents (the physics sync reads hundreds a frame).
    class ReadOnlySweep {
    public:
        ReadOnlySweep();
        ~ReadOnlySweep();
        ReadOnlySweep(const ReadOnlySweep&) = delete;
        ReadOnlySweep& operator=(const ReadOnlySweep&) = delete;

    private:
        uint64_t m_outer;
    };

private:
    friend class GameObject;
    friend class World;
    // The world frame as last computed, with the inputs it came from. The local fields are
    // written directly all over the game, so a read compares them (bit for bit) instead of
    // trusting a flag set by every writer; the parent's stamp says whether an ancestor moved.
    struct WorldCache {
        Affine2D world;
        float rotation = 0;
        Vector3 scale;
        Vector3 localPosition, localScale;
        float localRotation = 0;
        uint64_t stamp = 0;        // changes on every recomputation
        uint64_t parentStamp = 0;  // the parent's stamp this was computed from
        uint64_t sweep = 0;        // the read-only sweep it was last checked in
        bool valid = false;
    };
    GameObject* m_owner;
    GameObject* m_parent = nullptr;
    std::vector<GameObject*> m_children;
    mutable WorldCache m_world;

    void Detach();
    const WorldCache& Cached() const;
    const WorldCache* ParentWorld() const;
    bool LocalsMatch(const WorldCache& c) const;
};
