#pragma once
#include "platform/core/Vector3.h"

class GameObject;

/// Lantern art lives on the screen canvas, the board and the supply in the world: effects that
/// go from one to the other are placed through the main camera.
class ScreenSpace {
public:
    /// The world point the object is seen at (its position for a world object).
    static Vector3 WorldPoint(GameObject& obj);
    /// Moves the object to where the world point is seen, keeping its own depth.
    static void PlaceAt(GameObject& obj, Vector3 world);
    /// Places a screen canvas's object for the screen now, as drawing or a touch does, so that
    /// its position is its screen point even when nothing has been drawn yet (a headless run).
    static void LayOut(GameObject& obj);

private:
    static bool OnScreenCanvas(const GameObject& obj);
};
