/*
 * Turns an image shape into triangles, choosing between nine slices, a plain quad, a clipped quad
 * and a radial fan. It works only from its arguments and keeps no state, so equal inputs add equal
 * geometry.
 */
#include "platform/ui/ImageGeometry.h"

#include "platform/core/Mathf.h"
#include "platform/render/SpriteMesh.h"

namespace {

bool HasBorder(const ImageShape& shape) {
    return shape.border[0] > 0 || shape.border[1] > 0 || shape.border[2] > 0 || shape.border[3] > 0;
}

// The part of the rectangle a linear fill covers, growing from the origin side.
Rect LinearFill(const Rect& rect, const ImageShape& shape, float amount) {
    // For a rectangle from x 0 to 200 and an amount of 0.25, origin 0 covers 0 to 50 and origin 1
    // covers 150 to 200.
    if (shape.fillMethod == FillMethod::Horizontal) {
        const float w = rect.width * amount;
        return {shape.fillOrigin == 1 ? rect.xMax() - w : rect.x, rect.y, w, rect.height};
    }
    const float h = rect.height * amount;
    return {rect.x, shape.fillOrigin == 1 ? rect.yMax() - h : rect.y, rect.width, h};
}

}  // namespace

void ImageGeometry::Build(MeshBuilder& mesh, const Rect& rect, const UVRect& uv, const ImageShape& shape) {
    if (shape.type == ImageType::Sliced && HasBorder(shape)) {
        SpriteMesh::Sliced(mesh, rect, uv, shape.border, shape.borderFraction);
        return;
    }
    if (shape.type != ImageType::Filled) {
        mesh.AddQuad(rect, uv);
        return;
    }
    const float amount = Mathf::Clamp01(shape.fillAmount);
    if (amount <= 0) return;
    if (shape.fillMethod == FillMethod::Radial360) {
        // A full turn needs no radial cut, so it is drawn as one quad.
        if (amount >= 1) mesh.AddQuad(rect, uv);
        else SpriteMesh::Radial360(mesh, rect, uv, amount, shape.fillOrigin, shape.fillClockwise);
        return;
    }
    const Rect clip = LinearFill(rect, shape, amount);
    // The quad keeps its full rectangle and UVs and only the clip shrinks, so the image is
    // uncovered rather than squeezed.
    mesh.AddQuad(rect, uv, &clip);
}

// A square sprite in a 200 x 100 rectangle becomes 100 x 100; the spare 100 in width goes to the
// left in proportion to pivot.x, so 0.5 shifts it by 50. Sizes of zero or less return the
// rectangle unchanged.
Rect ImageGeometry::FitAspect(const Rect& rect, Vector2 spriteSize, Vector2 pivot) {
    if (spriteSize.x <= 0 || spriteSize.y <= 0 || rect.width <= 0 || rect.height <= 0) return rect;
    const float aspect = spriteSize.x / spriteSize.y;
    float w = rect.width, h = rect.height;
    if (w / h > aspect) w = h * aspect;
    else h = w / aspect;
    return {rect.x + (rect.width - w) * pivot.x, rect.y + (rect.height - h) * pivot.y, w, h};
}
