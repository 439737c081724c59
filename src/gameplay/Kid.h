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
    /// Resting places lie at this distance from the middle, left or right, when the screen is
    /// wide enough; on narrower screens they stay REST_MARGIN inside its edge.
    static constexpr float REST_X = 3;
    static constexpr float REST_MARGIN = 0.45f;  // half a freed kit, wings in

    /// 0 the trapped look, 1 the free look that flies and idles. One rig may carry both looks
    /// as its parts TRAPPED_PART and FREE_PART; it is then both elements.
    Ref<SkeletonAnimation> Children[2];
    static constexpr const char* TRAPPED_PART = "trapped";
    static constexpr const char* FREE_PART = "free";
    ObjectRef babysaved;
    Vector3 destination;
    float finallyY = 0;
    float distance1 = 0;
    float distance2 = 0;

    void Awake() override;
    void Start() override;

    Routine ActiveNormalState();
    /// The release: the free look, a resting place on the nearer side (the next free slot of
    /// KitRestSlots when the scene gives them), the flight after 0.9 s.
    void Move();
    Routine tweenTo(Vector3 target, float duration, float delayTime, Vector3 manipulate);
    Routine ShowBabySave();
    Routine NonActiveObj(float t);
    /// Plays an animation on the free look.
    void PlayFree(const std::string& name, bool loop);

    /// True when the kit is nearer the right screen edge than the left (ties count as left).
    bool NearerRight();
    /// The x of the resting place on that side: REST_X out from the middle of the view, kept
    /// REST_MARGIN inside the visible edge.
    static float RestX(bool right);
    bool FacesRight() const;

private:
    bool m_released = false;   // Move has run: the kit has its resting place
    bool m_restsRight = false;
    Vector3 m_timingTarget;  // the resting place at the random height, which times the flight

    /// How many other released kits rest on that side already: this kit's slot there.
    int RestingOnSide(bool right) const;
    void ShowFreeLook();
    void FaceNearerSide();
    void Turn();
};
