#pragma once
#include <string>
#include <vector>

#include "board/BoardGeometry.h"
#include "board/BoardHost.h"
#include "board/Bubble.h"
#include "gameplay/BubbleExecutor.h"
#include "gameplay/PlayfieldWalls.h"
#include "gameplay/EndSequences.h"
#include "gameplay/ExtraBubbleOffer.h"
#include "gameplay/GameplaySceneRefs.h"
#include "gameplay/ShotFlight.h"
#include "gameplay/ShotInput.h"
#include "gameplay/SupplyQueue.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"

class ArrowController;
class CircleCollider2D;
class Collider2D;
class IBottle;
class IBoosterManager;
class IBubbleBoard;
class IGameSceneController;
class ITutorialController;
class Kid;
class MovingQueue;
class SkeletonAnimation;

/// The controller of one play of a level: starts it, runs the intro and the per-frame loop
/// (supply, input, aim guide, kill and drop lists, HUD) and ends it through the victory and
/// defeat sequences. The board and the bubbles reach it as their BoardHost.
class GameplayController : public Behaviour<GameplayController>, public BoardHost, public GameplaySceneRefs {
public:
    /// Play phase codes.
    enum PlayState { NORMAL = 0, LOSING = 4, WINNING = 5, USINGBOOSTER = 100, USINGLANTERN = 101, PLAYING = 102 };

    static inline GameplayController* Instance = nullptr;
    static inline float scaleRate = 1;
    static inline int WinStreak = 0;
    static inline float& LeftWall = BoardGeometry::LeftWall;
    static inline float& RightWall = BoardGeometry::RightWall;
    static inline float& TopWall = BoardGeometry::TopWall;
    static inline float& BotWall = BoardGeometry::BotWall;
    static inline float& BotLimit = BoardGeometry::BotLimit;
    static inline float& TopLimit = BoardGeometry::TopLimit;
    static constexpr float SHOOT_DELAY_TIME = 0.5f;

    // State of the play.
    int SHOOT_COUNT = 0;
    Ref<Bubble> _loadedBubble, _waitingBubble, _postWaitingBubble;
    BubbleList lstQueueBubble;
    bool hasQueue = false;
    float shootDelay = 0;
    int BUBBLE_SHOOT = 0;
    Ref<IBubbleBoard> _bubbleBoard;
    Ref<ArrowController> _shootArrow1, _shootArrow2;
    bool _usingArrow = false, _displayingArrow = false, _arrowUpgraded = false;
    std::vector<Ref<Kid>> KitList;
    bool NeedUpdateFlyingBubbles = false, needUpdateRemainBubble = false, needUpdateHUD = false;
    bool gamePaused = false, allLoadingDone = false, callStarted = false, startGamePhase1Ended = false;
    bool bubbleSwapping = false, isThrowing = false;
    int minusAmount = 0;
    bool isSuperAim = false, isAntiBadboon = false, isAntiDeath = false, isAntiLaternDrain = false;
    int stateIdx = 1, curState = -1, curIdx = -1, BigCatState = 0;
    float camMoveTime = 0;
    float scale = 0;
    float starBarFill = 0;
    bool starLit[3] = {false, false, false};
    bool isRunningStarBar = false;
    int displayTarget = 0;
    int coinNum = 0;
    Vector3 MouseLastPosition;
    std::string strTmp;

    SupplyQueue supply{*this};
    ShotInput input{*this};
    ShotFlight flight{*this};
    BubbleExecutor executor{*this};
    EndSequences ending{*this};
    ExtraBubbleOffer extraOffer;

    GameplayController() = default;
    GameplayController(const GameplayController& other);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    int State() const { return state; }
    void SetState(int value) { state = value; }
    bool IsSuperAim() const { return isSuperAim; }
    void SetIsSuperAim(bool value) { isSuperAim = value; }
    BubbleList& GetQueueBubble() { return lstQueueBubble; }
    void SetBubbleSwapping(bool b) { bubbleSwapping = b; }

    /// Fits the walls and the bubble size, builds the board and the supply, and arms the loop.
    void StartGame();
    /// The loop's HUD refresh: score, and the remaining supply when asked.
    void UpdateHUD();
    /// The main arrow's per-frame update: redraw on request, show while aiming.
    void UpdateArrow();
    void CreateBranchArrow();
    void DestroyBranchArrow();
    /// Starts the flight of every shot in the flying list.
    void UpdateFlyingBubbles() { flight.UpdateFlyingBubbles(); }
    /// The wall test of a flying shot (codes of FlightStep; 4 takes a turned shot out).
    int onBubbleMove(Vector3 position, Bubble* b) { return flight.onBubbleMove(position, b); }
    /// The walls as the flight and the aim guide see them now.
    static PlayfieldWalls Walls();
    Routine StartGamePhase1();
    Routine StartGamePhase2();
    Routine ToogleBlurBubbles(bool blur, float wait);
    static void AddExtraShoot(int n);
    void Add10ExtraShoot(int n) { supply.Add10ExtraShoot(n); }
    void UpdateLoadedBubble(int bubbleId) { supply.UpdateLoadedBubble(bubbleId); }
    void AddKitToKitList(Kid* kid);
    /// 2 upgrades the aim arrow; 1 and 0 turn the loaded (else the waiting) bubble into a
    /// morph (26) or a random bubble (27); other ids change nothing.
    void PowerUp(int id);
    void ShowLoseMenu() { ending.ShowLoseMenu(); }
    void SetComboCount(int n) { executor.SetComboCount(n); }
    void IncreaseResource() { executor.IncreaseResource(); }
    /// Turns on the thrower animation of a mood or throw state and an aim side.
    void SetAnimation(int animState, int animIdx) { input.SetAnimation(animState, animIdx); }
    /// The board of this play (null before StartGame or outside puzzle mode).
    IBubbleBoard* board() const;
    /// The loaded slot's world position.
    Vector3 LoadedSlotPosition() const;
    /// Plays a sound effect; the audio layer holds the sound switch, as the board plays its own.
    static void PlaySound(const std::string& clip);

    // BoardHost
    Vector2 GetVelocity(float angle) override;
    void AddBubbleToKillList(Bubble* b) override { executor.AddBubbleToKillList(b); }
    void AddBubbleToDropList(Bubble* b) override { executor.AddBubbleToDropList(b); }
    void AddRecuedPandaBubble() override { executor.AddRecuedPandaBubble(); }
    void GiveBubblePoint(int point) override { executor.GiveBubblePoint(point); }
    void GiveComboReward(bool drop, int size) override { executor.GiveComboReward(drop, size); }
    void UpdateBottleStatus(int id, bool forced) override;
    void DrainLanterns() override;
    void PopLanternFill(int colourId, Vector3 position) override;
    void SetActiveAntiBooster(int type) override;
    void AnnounceVictory() override { ending.AnnounceVictory(); }
    void AnnounceDefeated() override { ending.AnnounceDefeated(); }
    bool HasAnyChance() override { return ending.HasAnyChance(); }
    int RescuedKits() const override;
    int TargetKits() const override;
    void StartReduceShootTrigger(Vector3 position) override;
    void StartAddShootTrigger(Vector3 position) override;
    Vector3 KitCollectionPoint() override;
    void ReleaseKit(GameObject* kit, Vector3 position) override;
    void UpdateTarget() override { executor.UpdateTarget(); }
    void tweenTo(GameObject* obj, Vector3 destination, float duration, Vector3 manipulate, float delayTime) override;
    Routine MoverRoutine(GameObject* obj, Vector3 destination, float duration, Vector3 manipulate, bool local) override;
    void TryDeflect(Bubble& shot) override { flight.TryDeflect(shot); }
    GameObject* BubbleTemplate() override { return BubblePrefab.get(); }

private:
    int state = NORMAL;

    void RunPlayFrame();
    void WaitForIntro();
    void UpdateThrowerMood();
    void ApplyScreenFit();
    void LoadPuzzleLevel();
    void PlaceStarFlags();
};
