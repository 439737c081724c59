/*
 * Compares the screen with the design's proportions on waking and multiplies the object's existing
 * scale by the result, along the axes its policy selects. The side walls are shared BoardGeometry
 * state and are written whatever the policy.
 */
#include "gameplay/GameplayScaler.h"

#include "board/BoardGeometry.h"
#include "gameplay/GameplayController.h"
#include "gameplay/ScreenFit.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"

void GameplayScaler::Awake() {
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    // The width the design would have at this screen height: a 1080 x 1920 screen gives 0.6 * 1920
    // = 1152, so percentScale becomes 1080 / 1152 = 0.9375.
    baseRatio = static_cast<float>(BASE_WIDTH) / static_cast<float>(BASE_HEIGHT) * h;
    percentScale = w / baseRatio;
    const Camera* cam = Camera::main();
    const ScreenFit fit = ScreenFit::For(Screen::width(), Screen::height(), cam ? cam->orthographicSize : 5, 0.1f);
    BoardGeometry::LeftWall = fit.LeftWall;
    BoardGeometry::RightWall = fit.RightWall;
    Vector3& scale = transform()->localScale;
    switch (scalePolicy) {
    case WIDTH_ONLY:
        percentScale = w / baseRatio;
        scale.x *= percentScale;
        break;
    case HEIGHT_ONLY:
        percentScale = h / baseRatio;
        scale.y *= percentScale;
        break;
    case BOTH_SIDE:
        GameplayController::scaleRate = percentScale;
        scale.x *= percentScale;
        scale.y *= percentScale;
        break;
    default: break;
    }
}
