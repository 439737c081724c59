#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class GameplayController;
class GameSceneController;
class Transform;
struct GameSceneLayout;

/// The game scene's HUD in the endless mode: the best score where the star bar stands, the
/// shots until the next row on the kit counter, the thrower's line across the field, and the
/// score and the best on the lose menu. What only a puzzle level has (the level number, the
/// star bar, the kits, the supply left) is switched off.
class EndlessHud : public Behaviour<EndlessHud> {
public:
    ObjectRef bestLabel, nextRowLabel, loseLine, loseMessage;
    Ref<GameplayController> play;

    /// Builds it into the HUD of a game scene already built, for an endless play.
    static EndlessHud* Build(const GameSceneLayout& layout, Transform& camera, GameplayController& c,
                             GameSceneController& scene);

    void Update() override;

    /// "Best 12,340".
    static std::string BestText(int best);
    /// "In 3" beside the row icon, and "Next!" on the last shot before the row comes.
    static std::string NextRowText(int shotsUntilRow);
    /// The lose menu's line: the score, then the best or word of a new best.
    static std::string LoseText(int score, int best);

private:
    static void SwitchOffPuzzleParts(Transform& hud, GameplayController& c);
    void PlaceLoseLine();
};
