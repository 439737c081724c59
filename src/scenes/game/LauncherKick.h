#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"

class GameplayController;

/// The launcher's cup kicks (a quick squash and spring back) as a shot leaves it, so the bubble
/// reads as fired from the cup the thrower's paw pushes, in the same moment.
class LauncherKick : public Behaviour<LauncherKick> {
public:
    static constexpr float kKickTime = 0.22f;

    Ref<GameplayController> play;

    /// The scale of the launcher art `t` seconds into a kick, relative to its rest scale.
    static Vector3 KickScale(float t);

    void Start() override;
    void Update() override;

private:
    Vector3 m_rest{1, 1, 1};
    size_t m_flying = 0;
    float m_kick = -1;  // seconds into the running kick; negative when none runs
};
