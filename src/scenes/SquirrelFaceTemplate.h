#pragma once
#include "platform/core/Vector3.h"

class GameObject;
class SquirrelCounterController;

/// The squirrel counter of a scene with its face template: the squirrel's face with a sparkle,
/// which flies to the counter's target and pops there with its "End" clip.
class SquirrelFaceTemplate {
public:
    static constexpr const char* kFaceSprite = "squirrel_marker";
    static constexpr const char* kClips = "squirrel_face";

    /// Makes the counter at the world origin; faces fly to `target`.
    static SquirrelCounterController* Build(GameObject* target, float faceScale);
};
