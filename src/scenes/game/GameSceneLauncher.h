#pragma once

class GameplayController;
class SpriteRenderer;
struct GameSceneLayout;

/// The launcher band in the world: the thrower, the launcher with its three slots and the
/// remaining-supply counter, the aiming and swap areas and the dotted aim arrow that starts at the loaded slot.
class GameSceneLauncher {
public:
    /// Bubbles draw at orders 0 to 3; the launcher stands behind them, the aim dots in front.
    static constexpr int kLauncherOrder = -12;
    static constexpr int kThrowerOrder = -10;
    static constexpr int kDotOrder = 6;
    /// The launcher's pictures: two cups, and three while super swap is on.
    static constexpr const char* kTwoSlotSprite = "launcher_2slot";
    static constexpr const char* kThreeSlotSprite = "launcher_3slot";

    /// Builds the band and fills the controller's slot, area, thrower and arrow references;
    /// returns the launcher's sprite.
    static SpriteRenderer* Build(const GameSceneLayout& layout, GameplayController& c);

private:
    static void AddSlots(const GameSceneLayout& layout, GameplayController& c);
    static void AddAreas(const GameSceneLayout& layout, GameplayController& c);
    static void AddThrower(const GameSceneLayout& layout, GameplayController& c);
    static SpriteRenderer* AddLauncher(const GameSceneLayout& layout);
    static void AddSupplyCounter(const GameSceneLayout& layout, GameplayController& c);
    static void AddArrow(const GameSceneLayout& layout, GameplayController& c);
};
