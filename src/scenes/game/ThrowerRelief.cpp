/*
 * Compares the freed kits with the target each frame and, once it is met, swaps a worried
 * animation for its calm twin, keeping the name's suffix.
 */
#include "scenes/game/ThrowerRelief.h"

#include "gameplay/GameplayController.h"
#include "platform/anim/SkeletonAnimation.h"

namespace {
struct Twin {
    const char* worried;
    const char* calm;
    bool loop;
};
// The worried throw's name holds the worried idle's, so it is tried first.
constexpr Twin kTwins[] = {{"nem-lolang", "nem", false}, {"lolang", "dung im", true}};
}  // namespace

ThrowerRelief::Pose ThrowerRelief::CalmPose(const std::string& pose) {
    for (const Twin& t : kTwins) {
        const std::string prefix = t.worried;
        if (pose.compare(0, prefix.size(), prefix) == 0) return {t.calm + pose.substr(prefix.size()), t.loop};
    }
    return {};
}

void ThrowerRelief::Update() {
    if (!play || !rig) return;
    const int target = play->TargetKits();
    if (target <= 0 || play->RescuedKits() < target) return;
    // A calm name starts with neither worried prefix, so it gives an empty result and is not set
    // again.
    const Pose calm = CalmPose(rig->AnimationName());
    if (!calm.name.empty()) rig->SetAnimation(calm.name, calm.loop);
}
