#pragma once
#include "platform/core/Transform.h"

class Camera;

/// The transforms between world units, screen pixels (origin bottom-left) and backend pixels
/// (origin top-left) for the orthographic camera.
class Projection {
public:
    /// World units to screen pixels for a surface of that size.
    static Affine2D WorldToScreen(const Camera& camera, int width, int height);
    /// Screen pixels to backend pixels: the same pixels counted from the top.
    static Affine2D ScreenToBackend(int height) {
        Affine2D m;
        m.d = -1;
        m.ty = static_cast<float>(height);
        return m;
    }
    /// The length scale of a transform (pixels per unit for a projection): the square root of
    /// the area it scales by.
    static float UniformScale(const Affine2D& m);
};
