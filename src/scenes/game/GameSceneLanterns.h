#pragma once
#include <string>

#include "platform/core/Color.h"
#include "platform/core/Vector2.h"

class Bottle;
class GameObject;
class GameplayController;
class Transform;
struct GameSceneLayout;
struct LanternKind;

/// The four lanterns in their places beside the launcher (tap buttons with their water and
/// animation), and in the world the lanterns' effects: the glow of a use or of a popped
/// lantern-fill bubble, the spark that flies into the loaded bubble, the drain explosions and
/// the flash on the loaded bubble. Every lantern starts hidden and empty; the play shows those
/// of the level.
class GameSceneLanterns {
public:
    /// Over the bubbles and the aim dots.
    static constexpr int kEffectsOrder = 20;
    /// The lantern's place index (GameSceneLayout::lanterns) by tap type 1 to 4: red and green,
    /// the first lanterns a player meets, stand low on either side, yellow and blue above them.
    static constexpr int kPlaceOfType[4] = {0, 3, 2, 1};

    /// Builds the lanterns under the places ("LanternPlace0".."3" of `places`) and the
    /// `Bottle` that owns them, and hands it to the controller.
    static Bottle* Build(const GameSceneLayout& layout, Transform& places, GameplayController& c);

private:
    static void AddLantern(Bottle& bottle, const LanternKind& kind, Transform& place);
    static void AddEffects(Bottle& bottle, const LanternKind& kind, Transform& parent, GameplayController& c,
                           float lantern);
    static GameObject* Effect(const std::string& name, Transform& parent, const std::string& sprite,
                              const std::string& controller, Color tint, float scale);
    /// The scale that shows art of that many authored pixels at that many world units.
    static float Fit(float artPixels, float worldSize);
    static Color Tint(const LanternKind& kind);
};
