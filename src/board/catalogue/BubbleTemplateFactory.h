#pragma once
#include <string>
#include <vector>

class BubblePrefabManager;
class GameObject;

/// Builds the game's bubble templates from atlas sprites: each a template object with its
/// sprite renderers, an animator where the bubble has clips, and the Bubble parts it needs.
class BubbleTemplateFactory {
public:
    /// Fills every template field of the catalogue.
    static void Build(BubblePrefabManager& catalogue);
    /// The sprite names a template and its children draw (for the "no name without a sprite"
    /// check).
    static std::vector<std::string> SpriteNames(const GameObject& templ);
    /// The bubble object that the board and the launcher copy: a Bubble with a kinematic 2D
    /// body and a trigger circle collider; its parts come from the catalogue.
    static GameObject* BoardBubble();

private:
    static GameObject* BubbleBody(const std::string& name, const std::string& sprite, const std::string& controller);
    static GameObject* Piece(const std::string& name, const std::string& sprite);
    static void AddBurstParts(GameObject& body);
    static void BuildSmokeAndCannon(BubblePrefabManager& c);
    static void BuildOverlays(BubblePrefabManager& c);
};
