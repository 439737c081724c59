#pragma once
#include <string>

class BranchPairSetup;
class GameObject;
class LevelSelectController;
class Transform;

/// The map canvas in the world: FirstMap and the six reusable blocks, each with its seven level
/// buttons on the pads of its art, the cloud above the last segment, the glow and the squirrel
/// marker. The canvas carries the map loader.
class MapCanvasBuilder {
public:
    /// Sorting of the map canvas among the scene's canvases (under the HUD and popups).
    static constexpr int kCanvasOrder = -10;

    static BranchPairSetup* Build(LevelSelectController& map);

private:
    static GameObject* AddBlock(const std::string& name, Transform& canvas, int art, float height);
    static void AddButton(Transform& block, int index, float x, float y);
    static void AddMapEnd(Transform& canvas);
    /// The segment art of a reusable block (FirstMap has art 0).
    static int ArtOf(int block) { return (block + 1) % 4; }
};
