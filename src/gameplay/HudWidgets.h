#pragma once
#include <string>

class GameObject;

/// Writes the play's HUD whether a label is canvas text or world text, and a bar or a flag
/// whether it sits on a canvas or in the world.
class HudWidgets {
public:
    /// Sets the label's text (UI text, else world text); nothing for a missing object.
    static void SetText(GameObject* label, const std::string& text);
    /// The label's text, or "" when it has none.
    static std::string GetText(const GameObject* label);
    /// Sets the sorting order of the label's graphic.
    static void SetSortingOrder(GameObject* label, int order);
    /// Fills a bar image 0..1 (or scales a world bar along x).
    static void SetFill(GameObject* bar, float fill);
    /// Moves a marker to a horizontal anchored position (reference pixels on a canvas, local
    /// units in the world), keeping its height.
    static void SetAnchoredX(GameObject* marker, float x);
    /// The marker's horizontal anchored position.
    static float GetAnchoredX(GameObject* marker);
};
