#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Vector3.h"

class SkeletonAnimation;

/// A kit, the baby animal trapped in a kit bubble. Freed, it turns to the nearer side of the
/// screen and flies out to a resting place there for the rest of the level.
class Kid : public Behaviour<Kid> {
public:
    /// Resting places lie at this distance from the middle, left or right.
    static constexpr float REST_X = 3;

    /// 0 the trapped look, 1 the free look that flies and idles.
    Ref<SkeletonAnimation> Children[2];
    ObjectRef babysaved;
    Vector3 destination;
    float finallyY = 0;
    float distance1 = 0;
    float distance2 = 0;

    void Awake() override;
    void Start() override;

    Routine ActiveNormalState();
    /// The release: the free look, a resting place on the nearer side, the flight after 0.9 s.
    void Move();
    Routine tweenTo(Vector3 target, float duration, float delayTime, Vector3 manipulate);
    Routine ShowBabySave();
    Routine NonActiveObj(float t);
    /// Plays an animation on the free look.
    void PlayFree(const std::string& name, bool loop);

    /// True when the kit is nearer the right screen edge than the left (ties count as left).
    bool NearerRight();
    bool FacesRight() const;

private:
    void FaceNearerSide();
    void Turn();
};
