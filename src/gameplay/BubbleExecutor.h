#pragma once
#include "board/BubbleList.h"
#include "gameplay/PlayUnit.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Vector3.h"

class Bubble;
class GameObject;
class StarBar;
class SupplyQueue;

/// The kill and drop lists turned into pops and falls, the score and combos, and the small
/// per-shot routines of the special bubbles ("-2", "+2", question marks, smoke, cannons). The
/// points it gives drive the star bar; it alone writes the kits shown as arrived.
class BubbleExecutor : private PlayUnit {
public:
    BubbleExecutor(IPlayControl& play, const GameplaySceneRefs& scene, BoardHost& host, SupplyQueue& supply,
                   StarBar& starBar)
        : PlayUnit(play, scene, host), m_supply(supply), m_starBar(starBar) {}

    void AddBubbleToKillList(Bubble* b);
    void AddBubbleToDropList(Bubble* b);
    /// Pops the kill list (after any scroll), then drops the drop list after its delay.
    Routine ExecuteBubbleLists();
    static Vector3 CalculateLowestPosition(const BubbleList& list);

    void GiveBubblePoint(int point);
    void GiveComboReward(bool drop, int size);
    void SetComboCount(int n);
    void ShowComboPopup(int combo);
    void IncreaseResource();
    void AddRecuedPandaBubble();
    void UpdateTarget();
    /// One more kit to free: the game manager's target and its counter.
    void RaiseKitTarget();

    Routine ReduceShootTrigger(Vector3 position);
    Routine AddShootTrigger(Vector3 position);
    Routine UpdateQuestionMarkBubbles(float wait);
    Routine UpdateQuestionBubble(Ref<Bubble> b);
    Routine UpdateSmokeBubble();
    Routine UpdateSmokeAnimation(ObjectRef cloud);
    Routine UpdateCannonBubble();

    /// Kits shown as arrived on the target counter (`displayTarget`).
    const int& DisplayTarget() const { return m_displayTarget; }

private:
    SupplyQueue& m_supply;
    StarBar& m_starBar;
    int m_displayTarget = 0;

    static bool Listed(const BubbleList& list, const Bubble* b);
    /// The target counter: kits arrived of kits to free.
    void ShowTarget();
    GameObject* CreateFlyingText(GameObject* prefab, Vector3 position, const char* text, bool blue);
    Routine FlyTextToCounter(ObjectRef text);
};
