#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

/// Keeps the loading screen alive while a scene loads: the spinner turns and the two cloud
/// banks drift in from the sides and back, so a long load never looks like a frozen picture.
class LoadingScreenMotion : public Behaviour<LoadingScreenMotion> {
public:
    /// Degrees a second, clockwise.
    static constexpr float SPIN_SPEED = 240;
    /// Reference px the clouds travel, and the seconds of one drift in and out.
    static constexpr float CLOUD_TRAVEL = 60;
    static constexpr float CLOUD_PERIOD = 3;

    ObjectRef spinner;
    ObjectRef cloudLeft;
    ObjectRef cloudRight;

    void Start() override;
    void Update() override;

private:
    float m_elapsed = 0;
    float m_leftHome = 0;
    float m_rightHome = 0;

    static void PlaceCloud(GameObject* cloud, float x);
};
