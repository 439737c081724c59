#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"

/// A lantern's spark on its way: from where it was shown to its target (a lantern, or the
/// loaded bubble), on a small arc, in `flightTime` seconds; it then stays on the target.
/// Shown again, it flies again from where it then stands.
class LanternParticle : public Behaviour<LanternParticle> {
public:
    ObjectRef target;
    float flightTime = 1.1f;
    /// World units the arc rises above the straight line at its middle.
    float arcHeight = 0.6f;

    void OnEnable() override { m_started = false; }
    void Update() override;

private:
    bool m_started = false;
    Vector3 m_from;
    float m_time = 0;
};
