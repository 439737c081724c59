#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class GameplayController;
class SkeletonAnimation;

/// Once the last kit of the level is freed the thrower stops looking worried, though the supply
/// is low: the worried poses give way to their calm twins until the victory's own cheer. Only
/// the drawing changes; the play's mood stays as the play keeps it.
class ThrowerRelief : public Behaviour<ThrowerRelief> {
public:
    Ref<GameplayController> play;
    Ref<SkeletonAnimation> rig;

    struct Pose {
        std::string name;  // empty: nothing to change
        bool loop = true;
    };
    /// The calm twin of a worried pose ("lolang2" -> "dung im2" looping, "nem-lolang1" -> "nem1"
    /// once), or an empty name for a pose that is not worried.
    static Pose CalmPose(const std::string& pose);

    void Update() override;
};
