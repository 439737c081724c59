#pragma once
#include <string>

#include "platform/core/Vector2.h"

/// One picture of the atlas. Sizes are authored pixels; 100 authored px = 1 world unit.
struct Sprite {
    std::string name;
    int page = 0;
    int x = 0, y = 0, w = 0, h = 0;  // texels in the page (2x the authored size)
    Vector2 size;                    // authored px
    Vector2 pivot{0.5f, 0.5f};       // fraction of the size from the bottom-left
    float border[4] = {0, 0, 0, 0};  // nine-slice l, b, r, t in authored px

    static constexpr float kPixelsPerUnit = 100;
    /// Size in world units at scale 1.
    Vector2 worldSize() const { return size / kPixelsPerUnit; }
};
