#pragma once
#include <string>
#include <vector>

class SceneManager;

/// The gallery scenes, for looking at the game's art headless: every popup, the thrower in
/// each pose, every bubble kind and each elemental detonation on a board.
class GalleryScenes {
public:
    /// Build indices of the galleries start here, above the game's scenes.
    static constexpr int kFirstBuildIndex = 100;

    /// Registers every gallery scene.
    static void Register(SceneManager& scenes);
    /// The names of the gallery scenes, in build order.
    static std::vector<std::string> Names();
};
