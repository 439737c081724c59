#pragma once

class GameplayController;
class Transform;
struct GameSceneLayout;

/// The HUD band at the top of the screen: level and score plates, the star bar with its
/// three flags, and the kit counter that freed kits fly to. It hangs under the camera so
/// it stays put while the camera pans over the board, and it is built in canvas pixels (its root
/// is scaled to world units), the unit the controller places the star flags in.
class GameSceneHud {
public:
    static constexpr int kSortingOrder = 40;

    /// Builds the HUD under `camera` and fills the controller's HUD references.
    static void Build(const GameSceneLayout& layout, Transform& camera, GameplayController& c);

private:
    static void AddPanel(const GameSceneLayout& layout, Transform& root);
    static void AddPlates(const GameSceneLayout& layout, Transform& root, GameplayController& c);
    static void AddStreak(const GameSceneLayout& layout, Transform& root, GameplayController& c);
    static void AddStarBar(const GameSceneLayout& layout, Transform& root, GameplayController& c);
    static void AddKitCounter(const GameSceneLayout& layout, Transform& root, GameplayController& c);
};
