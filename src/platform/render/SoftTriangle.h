#pragma once
#include <cstdint>

#include "platform/render/PixelBox.h"
#include "platform/render/RenderBackend.h"

/// 32-bit pixels in memory: a texture (bytes R, G, B, A) or a drawing surface (a word of
/// 0xAARRGGBB, the top byte unused when it has no alpha).
struct SoftImage {
    uint8_t* pixels = nullptr;
    int pitch = 0;
    int width = 0, height = 0;
    bool hasAlpha = false;
};

/// Draws one textured, tinted, blended triangle as SDL 2.26's software renderer draws it, pixel
/// for pixel: the same whole-pixel corners, sampled texels, coverage rule and integer blend. SDL
/// reads and writes each pixel through its format tables and divides twice (six times when the
/// corners' colours differ) per pixel; here a row pays the divisions once and steps exactly.
class SoftTriangle {
public:
    /// Draws on `target` inside `clip` (already within the target). False, with nothing drawn,
    /// when the triangle's numbers leave the range where SDL's own arithmetic stays exact, so
    /// SDL must draw it.
    static bool Draw(const SoftImage& texture, const SoftImage& target, const PixelBox& clip, const Vertex& a,
                     const Vertex& b, const Vertex& c);
};
