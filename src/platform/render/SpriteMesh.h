#pragma once
#include "platform/render/MeshBuilder.h"

/// The shapes a sprite is drawn in: stretched nine-slice panels and radial fills.
class SpriteMesh {
public:
    /// Nine quads: the corners keep the border size (local units, l, b, r, t), the edges stretch
    /// along one axis and the centre along both. Borders larger than the rectangle shrink in
    /// proportion. `borderFraction` is the border as fractions of the sprite (l, b, r, t).
    static void Sliced(MeshBuilder& mesh, const Rect& rect, const UVRect& uv, const float border[4],
                       const float borderFraction[4], const Rect* clip = nullptr);
    /// A pie of `amount` (0..1) of a full turn, from the origin side (0 bottom, 1 right, 2 top,
    /// 3 left), clockwise or not, cut out of the rectangle.
    static void Radial360(MeshBuilder& mesh, const Rect& rect, const UVRect& uv, float amount, int origin,
                          bool clockwise);
};
