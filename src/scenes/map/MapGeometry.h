#pragma once

/// The map's fit to the screen: the canvas grows with the screen's width to height ratio, and
/// the camera's bounds and the segment under it follow from the canvas scale.
class MapGeometry {
public:
    /// World units per reference pixel of the map canvas before the screen's fit: one segment
    /// (800 reference pixels) is the camera's 10 world units of height.
    static constexpr float kBaseScale = 0.0125f;

    /// Screen width / (screen height x 0.6): 1 on a 3:5 screen, less on taller phones.
    static float PercentScale(float width, float height);
    /// The camera's highest and lowest heights for that fit and canvas x scale s.
    static float MaxCam(float percentScale, float s);
    static float MinCam(float percentScale, float s);
    /// The segment that a camera height y stands in.
    static int Segment(float y, float s, float percentScale);
};
