#pragma once

class Effect;
class GameObject;
struct GameSceneLayout;

/// The elemental effects of the game scene: the "Effect" object with its cell template, vine
/// trees, flash, dragon burst and eagles. Effects draw over the board and under the HUD, the
/// lanterns' canvas and the popups.
class GameSceneEffects {
public:
    static constexpr int kCellOrder = 1;  // the water's; fire and sun cells are raised to 2
    static constexpr int kTreeOrder = 3;
    static constexpr int kBurstOrder = 4;
    static constexpr int kEagleOrder = 8;

    static Effect* Build(const GameSceneLayout& layout);

    /// The cell template: children "Fx" and "Spark" that the clips of effect_cell draw.
    static GameObject* CellTemplate();

private:
    static GameObject* TreeTemplate(const char* sprite);
    static GameObject* OneShotTemplate(const char* name, const char* sprite, const char* controller);
    static GameObject* EagleTemplate(const GameSceneLayout& layout, float dx, float dy, bool lead);
};
