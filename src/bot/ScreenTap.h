#pragma once
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"

class GameObject;

/// Where the bot's finger goes on the screen to touch something.
class ScreenTap {
public:
    /// The screen point of a world point, as the main camera shows it.
    static Vector2 Of(Vector3 world);
    /// The screen point where a tap lands on the object: the middle of its rectangle for a UI
    /// object, its position seen by the main camera otherwise.
    static Vector2 Of(GameObject& obj);
};
