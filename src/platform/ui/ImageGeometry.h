#pragma once
#include "platform/core/Vector2.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/Rect.h"

/// How an image covers its rectangle.
enum class ImageType { Simple, Sliced, Filled };
/// How a filled image grows with its fill amount.
enum class FillMethod { Horizontal, Vertical, Radial360 };

/// The shape an image is drawn in, apart from any sprite or screen.
struct ImageShape {
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    /// Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial360: 0 bottom, 1 right,
    /// 2 top, 3 left.
    int fillOrigin = 0;
    bool fillClockwise = true;
    float fillAmount = 1;
    /// Nine-slice borders in local units (l, b, r, t) and as fractions of the sprite.
    float border[4] = {0, 0, 0, 0};
    float borderFraction[4] = {0, 0, 0, 0};
};

/// Builds the triangles of an image over its rectangle.
class ImageGeometry {
public:
    /// The triangles of the shape over the rectangle; a fill of 0 (or less) adds nothing, 1 (or
    /// more) the whole rectangle. Sliced without borders draws as simple.
    static void Build(MeshBuilder& mesh, const Rect& rect, const UVRect& uv, const ImageShape& shape);
    /// The largest rectangle of the sprite's aspect inside `rect`, placed so that the pivot
    /// point keeps its relative place.
    static Rect FitAspect(const Rect& rect, Vector2 spriteSize, Vector2 pivot);
};
