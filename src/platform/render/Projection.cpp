/*
 * Builds the camera's world-to-screen transform, with one scale for both axes, and measures how
 * much a transform scales.
 */
#include "platform/render/Projection.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"

Affine2D Projection::WorldToScreen(const Camera& camera, int width, int height) {
    // orthographicSize is half the visible height: 720 pixels at size 5 give 72 per unit.
    const float ppu = static_cast<float>(height) / (2 * camera.orthographicSize);
    const Vector3 c = camera.transform()->position();
    Affine2D m;
    m.a = ppu;
    m.d = ppu;
    // Puts the camera's position at the middle of the surface.
    m.tx = static_cast<float>(width) / 2 - c.x * ppu;
    m.ty = static_cast<float>(height) / 2 - c.y * ppu;
    return m;
}

// A mirroring transform has a negative determinant; fabs keeps the root real.
float Projection::UniformScale(const Affine2D& m) { return std::sqrt(std::fabs(m.a * m.d - m.b * m.c)); }
