#pragma once
#include <string>
#include <vector>

#include "board/BoardGeometry.h"
#include "board/BoardHost.h"
#include "board/Bubble.h"
#include "board/PlayfieldWalls.h"
#include "gameplay/BubbleExecutor.h"
#include "gameplay/EndSequences.h"
#include "gameplay/GameplaySceneRefs.h"
#include "gameplay/IPlayControl.h"
#include "gameplay/LanternFilling.h"
#include "gameplay/ShotFlight.h"
#include "gameplay/ShotInput.h"
#include "gameplay/StarBar.h"
#include "gameplay/SupplyQueue.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"

class Animator;
class ArrowController;
class CircleCollider2D;
class Collider2D;
class IBottle;
class IBoosterManager;
class IBubbleBoard;
class IGameSceneController;
class Image;
class ITutorialController;
class Kid;
class MovingQueue;
class SkeletonAnimation;

/// The controller of one play of a level: starts it, runs the intro and the per-frame loop
/// (supply, input, aim guide, kill and drop lists, HUD) and ends it through the victory and
/// defeat sequences. The board and the bubbles reach it as their BoardHost. The state of the
/// play lives in its units, each the one writer of its own; src/gameplay/README.md lists who
/// owns what.
class GameplayController : public Behaviour<GameplayController>,
                           public BoardHost,
                           public GameplaySceneRefs,
                           public IPlayControl {
public:
    /// Play phase codes.
    enum PlayState { NORMAL = 0, LOSING = 4, WINNING = 5, USINGBOOSTER = 100, USINGLANTERN = 101, PLAYING = 102 };

    static inline GameplayController* Instance = nullptr;
    static inline float scaleRate = 1;
    static inline int& WinStreak = EndSequences::s_winStreak;
    static inline float& LeftWall = BoardGeometry::LeftWall;
    static inline float& RightWall = BoardGeometry::RightWall;
    static inline float& TopWall = BoardGeometry::TopWall;
    static inline float& BotWall = BoardGeometry::BotWall;
    static inline float& BotLimit = BoardGeometry::BotLimit;
    static inline float& TopLimit = BoardGeometry::TopLimit;
    static constexpr float SHOOT_DELAY_TIME = 0.5f;

    // The units of the play. Each alone writes its own state; the controller wires them and
    // runs their routines.
    SupplyQueue supply{*this, *this, *this};
    StarBar starBar{*this, *this};
    BubbleExecutor executor{*this, *this, *this, supply, starBar};
    ShotInput input{*this, *this, *this, supply, executor};
    ShotFlight flight{*this, *this};
    EndSequences ending{*this, *this, *this, supply, input};
    LanternFilling lanterns{*this, *this, *this};

    // The play's state under its established names, read-only; the unit named writes it.
    const Ref<Bubble>&_loadedBubble = supply.Loaded(), &_waitingBubble = supply.Waiting(),
                      &_postWaitingBubble = supply.PostWaiting();
    const BubbleList& lstQueueBubble = supply.Queue();
    const bool &hasQueue = supply.HasQueue(), &bubbleSwapping = supply.Swapping();
    const int &BUBBLE_SHOOT = supply.Moves(), &minusAmount = supply.MinusAmount();
    const int &SHOOT_COUNT = input.ShootCount(), &stateIdx = input.AimSide(), &BigCatState = input.Mood(),
              &curState = input.PlayingState(), &curIdx = input.PlayingSide();
    const float& shootDelay = input.ShootDelay();
    const Ref<ArrowController>&_shootArrow1 = input.BranchArrow1(), &_shootArrow2 = input.BranchArrow2();
    const bool &_usingArrow = input.UsingArrow(), &_displayingArrow = input.DisplayingArrow(),
               &_arrowUpgraded = input.ArrowUpgraded(), &isThrowing = input.Throwing(),
               &NeedUpdateFlyingBubbles = input.FlightRequested();
    const Vector3& MouseLastPosition = input.LastPointer();
    const float &scale = starBar.Target(), &starBarFill = starBar.Fill();
    const bool (&starLit)[3] = starBar.Lit();
    const bool& isRunningStarBar = starBar.IsRunning();
    const int& displayTarget = executor.DisplayTarget();
    const int& coinNum = ending.CoinNum();
    // ... and the controller's own.
    const Ref<IBubbleBoard>& _bubbleBoard = m_board;
    const std::vector<Ref<Kid>>& KitList = m_kits;
    const bool &needUpdateRemainBubble = m_needUpdateRemain, &needUpdateHUD = m_needUpdateHUD;
    const bool &gamePaused = m_paused, &allLoadingDone = m_allLoadingDone, &callStarted = m_callStarted,
               &startGamePhase1Ended = m_phase1Ended;
    const bool &isSuperAim = m_superAim, &isAntiBadboon = m_antiBadboon, &isAntiDeath = m_antiDeath,
               &isAntiLaternDrain = m_antiLanternDrain;
    const float& camMoveTime = m_camMoveTime;
    const std::string& strTmp = m_levelText;

    GameplayController() = default;
    GameplayController(const GameplayController& other);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    int State() const override { return m_state; }
    void SetState(int value) override { m_state = value; }
    bool IsSuperAim() const override { return m_superAim; }
    void SetIsSuperAim(bool value) { m_superAim = value; }
    /// The protections the boosters switched on against bad bubbles.
    void SetProtections(bool antiBadboon, bool antiDeath, bool antiLanternDrain);
    /// Pauses or resumes the play (the pause menu).
    void SetPaused(bool paused) { m_paused = paused; }
    bool IsPaused() const { return m_paused; }
    const BubbleList& GetQueueBubble() const { return supply.Queue(); }
    void SetBubbleSwapping(bool b) { supply.SetSwapping(b); }
    /// Super swap: the queue's last bubble enters the post-waiting slot.
    void OpenPostWaitingSlot() { supply.OpenPostWaitingSlot(); }

    /// Fits the walls and the bubble size, builds the board and the supply, and arms the loop.
    void StartGame();
    /// The loop's HUD refresh: score, and the remaining supply when asked.
    void UpdateHUD() override;
    void RequestHudRefresh() override { m_needUpdateHUD = true; }
    bool TakeHudRequest() override;
    void RequestRemainRefresh() override { m_needUpdateRemain = true; }
    /// The main arrow's per-frame update: redraw on request, show while aiming.
    void UpdateArrow() { input.UpdateArrow(); }
    void CreateBranchArrow() override { input.CreateBranchArrow(); }
    void DestroyBranchArrow() override { input.DestroyBranchArrow(); }
    /// Starts the flight of every shot in the flying list.
    void UpdateFlyingBubbles() { flight.UpdateFlyingBubbles(); }
    /// The wall test of a flying shot (codes of FlightStep; 4 takes a turned shot out).
    int onBubbleMove(Vector3 position, Bubble* b) override { return flight.onBubbleMove(position, b); }
    /// The walls as the flight and the aim guide see them now.
    static PlayfieldWalls Walls();
    Routine StartGamePhase1();
    Routine StartGamePhase2();
    Routine ToogleBlurBubbles(bool blur, float wait) override;
    static void AddExtraShoot(int n);
    void Add10ExtraShoot(int n) { supply.Add10ExtraShoot(n); }
    void UpdateLoadedBubble(int bubbleId) { supply.UpdateLoadedBubble(bubbleId); }
    /// The per-frame filling of one lantern's water image (see LanternFilling).
    static Routine FillLantern(Ref<Image> water, float fill, Ref<Animator> anim, std::string animationName,
                               bool isForced) {
        return LanternFilling::FillLantern(std::move(water), fill, std::move(anim), std::move(animationName), isForced);
    }
    void AddKitToKitList(Kid* kid);
    /// 2 upgrades the aim arrow; 1 and 0 turn the loaded (else the waiting) bubble into a
    /// morph or a random bubble; other ids change nothing.
    void PowerUp(int id);
    void ShowLoseMenu() { ending.ShowLoseMenu(); }
    void SetComboCount(int n) override { executor.SetComboCount(n); }
    void IncreaseResource() { executor.IncreaseResource(); }
    /// Turns on the thrower animation of a mood or throw state (a ThrowerMood) and an aim side.
    void SetAnimation(int animState, int animIdx) { input.SetAnimation(animState, animIdx); }
    /// The board of this play (null before StartGame or outside puzzle mode).
    IBubbleBoard* board() const override;
    /// The loaded slot's world position.
    Vector3 LoadedSlotPosition() const override;
    const std::vector<Ref<Kid>>& Kits() const override { return m_kits; }
    void RunRoutine(Routine routine, const char* name) override;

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
    int CurrentScore() const override;
    int TargetKits() const override;
    void StartReduceShootTrigger(Vector3 position) override;
    void StartAddShootTrigger(Vector3 position) override;
    Vector3 KitCollectionPoint() override;
    void ReleaseKit(GameObject* kit, Vector3 position) override;
    void UpdateTarget() override { executor.UpdateTarget(); }
    void RaiseKitTarget() override { executor.RaiseKitTarget(); }
    void tweenTo(GameObject* obj, Vector3 destination, float duration, Vector3 manipulate, float delayTime) override;
    Routine MoverRoutine(GameObject* obj, Vector3 destination, float duration, Vector3 manipulate, bool local) override;
    void TryDeflect(Bubble& shot) override { flight.TryDeflect(shot); }
    GameObject* BubbleTemplate() override { return BubblePrefab.get(); }

private:
    int m_state = NORMAL;
    Ref<IBubbleBoard> m_board;
    std::vector<Ref<Kid>> m_kits;
    bool m_needUpdateRemain = false, m_needUpdateHUD = false;
    bool m_paused = false, m_allLoadingDone = false, m_callStarted = false, m_phase1Ended = false;
    bool m_superAim = false, m_antiBadboon = false, m_antiDeath = false, m_antiLanternDrain = false;
    float m_camMoveTime = 0;
    std::string m_levelText;

    void RunPlayFrame();
    void WaitForIntro();
    void UpdateThrowerMood();
    void ApplyScreenFit();
    void LoadPuzzleLevel();
    void LoadEndlessBoard();
    /// Creates the board from its template under the attach point and builds it; null (logged)
    /// when the template has no board.
    IBubbleBoard* CreateBoard(GameObject* prefab, const char* mode);
    void PlaceStarFlags();
};
