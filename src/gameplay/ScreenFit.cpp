/*
 * Derives the field's width, walls and bubble sizes from the screen's aspect ratio and the camera
 * size.
 */
#include "gameplay/ScreenFit.h"

#include <algorithm>

ScreenFit ScreenFit::For(int screenWidth, int screenHeight, float orthographicSize, float wallMargin,
                         float maxRadius) {
    ScreenFit fit;
    const float height = static_cast<float>(screenHeight > 0 ? screenHeight : 1);
    fit.halfWidth = static_cast<float>(screenWidth) / height * orthographicSize;
    // A half width of 3.6 gives 0.6 and so a scale of 1; with a smaller maxRadius the field
    // becomes narrower than the screen.
    fit.BUBBLE_RADIUS = std::min(2 * fit.halfWidth / 12, maxRadius);
    fit.fieldHalfWidth = 6 * fit.BUBBLE_RADIUS;
    fit.LeftWall = wallMargin - fit.fieldHalfWidth;
    fit.RightWall = fit.fieldHalfWidth - wallMargin;
    fit.BUBBLE_SCALE = fit.BUBBLE_RADIUS / 0.6f;
    fit.BUBBLE_COLLIDE_RADIUS = fit.BUBBLE_RADIUS - 0.14f;
    return fit;
}
