#pragma once
#include <vector>

#include "platform/render/PixelBox.h"
#include "platform/render/RenderBackend.h"

/// Cuts triangles to a box before SDL's software renderer sees them: it crashes (SDL 2.26) on
/// some large turned triangles that leave the surface or the clip, and draws their part inside
/// the box alike when they are cut first. Upright boxes (two triangles with sides along the axes,
/// which SDL draws as blits) and triangles already inside pass as they are.
class TriangleClip {
public:
    /// The mesh with the triangles that needed it cut to the box, into `outVertices` and
    /// `outIndices` (cleared first): the vertices as they were, then those of the cut parts;
    /// colours and texture coordinates follow the cut. The other triangles keep their indices.
    static void ToBox(const Vertex* vertices, int vertexCount, const int* indices, int indexCount,
                      const PixelBox& box, std::vector<Vertex>& outVertices, std::vector<int>& outIndices);
    /// True when no triangle of the mesh is turned and leaving the box, so it needs no cut.
    static bool Fits(const Vertex* vertices, const int* indices, int indexCount, const PixelBox& box);
};
