#pragma once
#include <vector>

#include "board/BubbleList.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"

class Bubble;
class CannonBubbleManager;
class GameObject;

/// What the board and its bubbles need from the play around them: the gameplay controller's
/// lists, flags and counters, and the calls into the controller, the game manager, the lanterns
/// and the boosters. The gameplay controller derives from it and registers itself with
/// SetCurrent; the board never sees the controller's own type.
class BoardHost {
public:
    BoardHost() = default;
    BoardHost(const BoardHost&) = default;
    BoardHost& operator=(const BoardHost&) = default;
    virtual ~BoardHost();

    /// The registered host, or null (then the board's calls into the play do nothing).
    static BoardHost* Current();
    /// Registers the host of the scene; the last registered wins. Pass null to clear it, and
    /// clear it before the host is destroyed.
    static void SetCurrent(BoardHost* host);
    /// Clears the host if it is the registered one.
    static void Unregister(BoardHost* host);

    /// Seconds before falling bubbles start; set by the board, cleared by the executor.
    static inline float DROP_DELAY_TIME = 0;
    /// True while the board's excursion scroll runs; pops wait for it.
    static inline bool WAIT_TO_KILL = false;

    // Lists kept by the controller and filled by the board.
    BubbleList _flyingBubbles;
    BubbleList KillList;
    BubbleList DropList;
    BubbleList lstQuestion;
    BubbleList lstSmokeBubble;
    std::vector<Ref<CannonBubbleManager>> lstCannon;

    // One-frame requests consumed by the controller's loop.
    bool NeedExecutingBubbleList = false;
    bool needUpdateBullet = false;
    bool NeedUpdateQuestionBubble = false;
    bool needUpdateArrowPosition = false;
    /// A shot is in flight and not yet resolved; the board clears it when its scroll ends.
    bool isShooting = false;
    bool gameStarted = false;
    bool gameEnded = false;

    /// Delay before the victory or defeat sequence; the board sets it after each attached shot.
    float waitToFinishTime = 0;
    int shootScoredCount = 0;
    int shootDropedCount = 0;
    int ReduedShootBubble = 0;
    int AddedShootBubble = 0;
    /// World height and grid_y of the lowest board bubble.
    float LowestBubblePos = 0;
    int LowestBubblePosY = 0;

    /// Per-step flight velocity for a direction in degrees.
    virtual Vector2 GetVelocity(float angle) = 0;
    /// Marks the bubble as leaving and appends it to the list, unless it is in either list.
    virtual void AddBubbleToKillList(Bubble* b) = 0;
    virtual void AddBubbleToDropList(Bubble* b) = 0;
    /// One more kit freed (the game manager's rescued count).
    virtual void AddRecuedPandaBubble() = 0;
    /// Adds points to the score.
    virtual void GiveBubblePoint(int point) = 0;
    /// Bubbles fell: the combo display of the play.
    virtual void GiveComboReward(bool drop, int size) = 0;
    /// A group of that colour was cleared: fills its lantern.
    virtual void UpdateBottleStatus(int id, bool forced) = 0;
    /// Empties the lanterns (a lantern drain bubble).
    virtual void DrainLanterns() = 0;
    /// A lantern-fill bubble of that colour popped at the position.
    virtual void PopLanternFill(int colourId, Vector3 position) = 0;
    /// A bad bubble (13, 64, or subtype 14) is on the board: offer its protection booster.
    virtual void SetActiveAntiBooster(int type) = 0;
    virtual void AnnounceVictory() = 0;
    virtual void AnnounceDefeated() = 0;
    /// True while a shot is flying, a supply bubble is left or a "+2" is pending.
    virtual bool HasAnyChance() = 0;
    /// Kits freed so far and kits to free (the game manager's `result` and `targetPanda`).
    virtual int RescuedKits() const = 0;
    virtual int TargetKits() const = 0;
    /// Starts the "-2" and "+2" supply routines at the popped bubble's position.
    virtual void StartReduceShootTrigger(Vector3 position) = 0;
    virtual void StartAddShootTrigger(Vector3 position) = 0;
    /// World position of the rescue counter that freed kits fly to.
    virtual Vector3 KitCollectionPoint() = 0;
    /// Takes the kit object out of its bubble: adds it to the kit list, detaches it, places it
    /// at the position and starts its walk.
    virtual void ReleaseKit(GameObject* kit, Vector3 position) = 0;
    /// A freed kit arrived: the target counter shows one more.
    virtual void UpdateTarget() = 0;
    /// A kit appeared on the board after the level was built (out of a gift): one more to free.
    virtual void RaiseKitTarget() = 0;
    /// Moves any scene object along the arc tween in world space after delayTime seconds.
    virtual void tweenTo(GameObject* obj, Vector3 destination, float duration, Vector3 manipulate,
                         float delayTime) = 0;
    /// The arc tween of the object's mover as a routine for the caller to await (world or local
    /// coordinates); ends when the move ends.
    virtual Routine MoverRoutine(GameObject* obj, Vector3 destination, float duration, Vector3 manipulate,
                                 bool local) = 0;
    /// The flight's deflection point: turns the shot when its collider reaches it.
    virtual void TryDeflect(Bubble& shot) = 0;
    /// The supply bubble template (cannons fire copies of it).
    virtual GameObject* BubbleTemplate() = 0;

    /// The play's score so far (0 where the play keeps none).
    virtual int CurrentScore() const { return 0; }
    /// The combo the play shows next; only a board that counts combos sets it.
    virtual void SetComboCount(int /*n*/) {}

    /// Plain list changes for the board.
    virtual void AddToLstSmokeBubble(Bubble* b);
    virtual void RemoveToLstSmokeBubble(Bubble* b);
    virtual void AddToListCannon(CannonBubbleManager* c);
    virtual void RemoveToListCannon(CannonBubbleManager* c);

    /// Back to the state before any play (statics included).
    static void ResetStatics();

private:
    static inline BoardHost* s_current = nullptr;
};
