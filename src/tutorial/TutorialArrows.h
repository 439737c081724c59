#pragma once
#include <memory>
#include <vector>

#include "level/TutorialItem.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"

class ITutorialAnchors;
class Transform;

/// The arrows of the step on show: the first is the scene's own arrow, further ones copies of
/// it under the help's parent. Each arrow stands so that its tip touches the point it names.
class TutorialArrows {
public:
    /// Half the arrow's length in world units at scale 1: its tip lies that far ahead of its centre.
    static constexpr float kTipReach = 0.4f;
    /// How far above a booster button the arrow of its introduction stands.
    static constexpr float kBoosterLift = 0.5f;

    /// The rotation about z of an arrow pointing that way (it points up at 0); -1 for a value
    /// that names no direction.
    static float RotationOf(Direction direction);
    /// The centre of an arrow whose tip touches `tip`, pointing that way.
    static Vector3 CentreFor(Vector3 tip, Direction direction, float scale);

    /// Places the item's arrows: `arrow` for the first, copies under `copiesParent` for the
    /// others. `boosterPos`, when not zero, is where the first arrow points instead, and is
    /// cleared.
    static void Create(const TutorialItem& item, GameObject* arrow, Transform* copiesParent, Vector3& boosterPos,
                       const ITutorialAnchors* anchors);

private:
    static Vector3 TipOf(const TutorialArrowItem& arrow, const ITutorialAnchors* anchors);
};
