/*
 * Works out the camera's bounds and segment from the canvas scale.
 */
#include "scenes/map/MapGeometry.h"

#include <cmath>

float MapGeometry::PercentScale(float width, float height) { return height > 0 ? width / (height * 0.6f) : 1; }

float MapGeometry::MaxCam(float percentScale, float s) { return ((percentScale - 1) * 400 + 33600) * s; }

float MapGeometry::MinCam(float percentScale, float s) { return (percentScale - 1) * (-400) * s + 0.35f; }

int MapGeometry::Segment(float y, float s, float percentScale) {
    if (s <= 0) return 0;
    // With s 0.0125 and percentScale 1, y 5 gives (400 - 200) / 800 = 0.25, so segment 1.
    return static_cast<int>(std::ceil((y / s + (percentScale - 1) * (-400) - 200) / 800));
}
