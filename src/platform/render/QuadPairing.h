#pragma once
#include <cstdint>
#include <vector>

#include "platform/render/RenderBackend.h"

/// Which triangles of a mesh SDL 2.26's software renderer draws as blits: it pairs each triangle
/// with the one before; two that share a side and make an upright, evenly tinted rectangle are
/// copied as one box, any other triangle is drawn as a triangle. Drawing the triangles elsewhere
/// keeps the picture only if the same ones are left to SDL.
class QuadPairing {
public:
    /// One flag per triangle of `indices` (three a triangle): 1 when SDL blits it with its pair.
    static void Mark(const Vertex* vertices, const int* indices, int indexCount, std::vector<uint8_t>& blitted);
};
