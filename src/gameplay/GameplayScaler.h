#pragma once
#include "platform/core/Component.h"

/// Fits the object it sits on to the screen: scales it by the screen's width (or height)
/// against the 480 x 800 design, and sets the side walls just inside the screen edges.
class GameplayScaler : public Behaviour<GameplayScaler> {
public:
    enum ScalePolicy { WIDTH_ONLY = 0, HEIGHT_ONLY = 1, BOTH_SIDE = 2 };

    static constexpr int BASE_WIDTH = 480;
    static constexpr int BASE_HEIGHT = 800;

    float baseRatio = 0;
    float percentScale = 1;
    int scalePolicy = WIDTH_ONLY;

    /// Fits the object and the walls to the screen of the moment.
    void Awake() override;
};
