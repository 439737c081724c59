#pragma once
#include <string>

#include "platform/core/Vector2.h"

class BoosterManager;
class GameObject;
class GameplayController;
class SpriteRenderer;
class Transform;

/// The booster bar in its place under the launcher: four slots on the bar's art, Rainbow, Super
/// Aim, Super Swap and the shared slot where the Dragon Egg stands until a level with bad
/// bubbles puts their protections there. Each button is named after its booster and has, by
/// child index, the icon (a second button face), the count badge, the buy marker and the count
/// text. The bar's `BoosterManager` reaches the play and the lanterns through the controller.
class GameSceneBoosterBar {
public:
    /// The buttons' size and the gap between protections sharing a slot, in canvas pixels.
    static constexpr float kButtonSize = 60;
    static constexpr float kSharedSpacing = 64;

    /// Builds the bar under `place` (the canvas's "BoosterBarPlace", of that size) and hands the
    /// manager to the controller; `launcher` is the sprite super swap turns into three cups.
    static BoosterManager* Build(Transform& place, Vector2 size, GameplayController& c, SpriteRenderer* launcher);

private:
    static GameObject* Slot(Transform& bar, int index, float x, float width, float height);
    static GameObject* BoosterButton(Transform& slot, const std::string& name, const std::string& key,
                                     BoosterManager& manager);
};
