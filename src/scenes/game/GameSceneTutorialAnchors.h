#pragma once
#include "platform/core/Ref.h"
#include "scenes/game/GameSceneLayout.h"
#include "tutorial/ITutorialAnchors.h"

class BoosterManager;
class GameObject;
class GameplayController;

/// Where the things a tutorial arrow names stand in the game scene, on this screen. The HUD
/// anchors of the tutorial list:
/// - "Board": the bubble in column xloc (0 to 11) and row yloc counted down from the top row;
///   the tip touches the bubble's edge on the arrow's side.
/// - "Lantern" (override "Red", "Blue", "Green", "Yellow"), "Supply" (the supply counter), "Swap"
///   (the waiting bubble), "Loaded" (the loaded bubble), "Wall" (override "Left" or "Right", at
///   the height of the field's middle), "Booster" (override the button's name): the thing's
///   centre moved by (xloc, yloc) world units.
/// Any other anchor is none: the arrow's xloc and yloc are then a world point.
class GameSceneTutorialAnchors : public ITutorialAnchors {
public:
    GameSceneTutorialAnchors(const GameSceneLayout& layout, GameplayController& c, BoosterManager* bar);

    std::optional<Vector3> Find(const TutorialArrowItem& arrow) const override;
    Vector3 HelpPoint(Vector3 listed) const override;

private:
    std::optional<Vector3> Thing(const TutorialArrowItem& arrow) const;
    std::optional<Vector3> BoardCell(const TutorialArrowItem& arrow) const;
    std::optional<Vector3> Lantern(const std::string& colour) const;
    std::optional<Vector3> BoosterButton(const std::string& name) const;
    static std::optional<Vector3> PointOf(GameObject* obj);

    GameSceneLayout m_layout;
    Ref<GameplayController> m_play;
    Ref<BoosterManager> m_bar;
};
