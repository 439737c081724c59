#include "gameplay/ScreenFit.h"

ScreenFit ScreenFit::For(int screenWidth, int screenHeight, float orthographicSize, float wallMargin) {
    ScreenFit fit;
    const float height = static_cast<float>(screenHeight > 0 ? screenHeight : 1);
    fit.halfWidth = static_cast<float>(screenWidth) / height * orthographicSize;
    fit.LeftWall = wallMargin - fit.halfWidth;
    fit.RightWall = fit.halfWidth - wallMargin;
    fit.BUBBLE_RADIUS = 2 * fit.halfWidth / 12;
    fit.BUBBLE_SCALE = fit.BUBBLE_RADIUS / 0.6f;
    fit.BUBBLE_COLLIDE_RADIUS = fit.BUBBLE_RADIUS - 0.14f;
    return fit;
}
