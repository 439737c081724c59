#pragma once
#include "platform/core/Component.h"
#include "platform/core/Color.h"
#include "platform/core/Vector3.h"

/// An orthographic camera looking down the view axis at its object's position. Screen points
/// are pixels with the origin at the bottom-left; viewport points are 0..1.
class Camera : public Behaviour<Camera> {
public:
    /// Half the visible height in world units.
    float orthographicSize = 5;
    Color backgroundColor{0.45f, 0.75f, 0.95f, 1};

    /// The camera drawn to the screen: the last enabled one created (null when none).
    static Camera* main();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// Half the visible width in world units, for the current screen aspect.
    float halfWidth() const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    /// World units per screen pixel.
    float unitsPerPixel() const;
};
