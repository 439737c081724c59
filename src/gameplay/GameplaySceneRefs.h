#pragma once
#include <limits>
#include <vector>

#include "platform/core/Ref.h"

class ArrowController;
class Collider2D;
class IBottle;
class IBoosterManager;
class IGameSceneController;
class ITutorialController;
class MovingQueue;
class SkeletonAnimation;

/// The settings and the scene objects a game scene hands its gameplay controller: templates,
/// launcher slots, input areas, the thrower, the arrow, the lanterns, boosters, tutorial and
/// menus, and the HUD. A copy of the controller copies these and nothing of the play.
struct GameplaySceneRefs {
    // Tuning and scene settings.
    float moveTimeARow = 0.15f;
    float _FlyingSpeedDiv = 4;
    bool isRated = false;
    /// The largest bubble pitch the scene's field holds its tallest levels with (a tablet's is
    /// under the twelfth of the screen's width); unlimited by default.
    float maxBubbleRadius = std::numeric_limits<float>::infinity();

    // Scene references.
    ObjectRef BubblePrefab, ModePuzzlePrefab, ModeEndlessPrefab, BoardAttachPoint;
    ObjectRef LoadedPosition, WaitingPosition, PosWaitingPosition;
    Ref<Collider2D> touchableArea, swapBubbleArea;
    Ref<SkeletonAnimation> skeAnim;
    Ref<ArrowController> _shootArrow;
    Ref<IBottle> bottles;
    Ref<IBoosterManager> booster;
    Ref<IGameSceneController> gameSceneController;
    Ref<ITutorialController> tutorial;
    /// HUD labels: objects with canvas text or world text.
    ObjectRef txtScore, txtRemain, txtTarget, txtWinScore, coinNumber, loseCoinNumber, ComboNumText;
    std::vector<ObjectRef> txtLevelLabels;
    /// A filled bar image (or a world bar scaled along x).
    ObjectRef Starbar;
    ObjectRef StarTargetFlags[3], StarDisplay[3], StarDisplayGame[3];
    ObjectRef Particle, ReadyGoText, _10moveLeft, FinishGameAnimator, subBubbleTextPrefab, addBubbleTextPrefab;
    ObjectRef ComboDisplayer, FairyAnimator, CFP, BabySaved;
    Ref<MovingQueue> MoveControl;
};
