#pragma once
#include <vector>

#include "platform/core/Vector2.h"

class Collider2D;

/// Queries of the current physics world. They see every enabled collider of an active object
/// (triggers too), with this frame's moves applied; when several colliders match, the one
/// created first comes first.
class Physics2D {
public:
    /// The collider whose shape contains the world point, or null.
    static Collider2D* OverlapPoint(Vector2 point);
    /// The first collider whose shape overlaps the circle, or null.
    static Collider2D* OverlapCircle(Vector2 center, float radius);
    /// Every collider whose shape overlaps the circle.
    static std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius);
};
