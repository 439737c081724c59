#pragma once
#include "board/BubbleList.h"
#include "platform/core/Routine.h"
#include "platform/core/Vector3.h"

class Bubble;
class GameObject;
class GameplayController;

/// The supply of a play: the hidden queue and the three launcher slots of the controller,
/// filled, advanced, swapped, re-coloured and topped up here.
class SupplyQueue {
public:
    explicit SupplyQueue(GameplayController& owner) : c(owner) {}
    SupplyQueue(const SupplyQueue&) = delete;
    SupplyQueue& operator=(const SupplyQueue&) = delete;

    void InitPoolingBubble();
    Bubble* CreateQueueBubble();
    void CreateBubbleBullet(int id);
    void UpdateBarrel();
    void LoadBubbleBullet();
    void UpdateBulletBubbles();
    bool ExistInBubbleBoard(int ID) const;
    void UpdateLoadedBubble(int bubbleId);
    Routine SwappingBubble();
    void SwapShowingPartChild(GameObject* part, Bubble& to);
    void Add10ExtraShoot(int n);

    /// Bubbles shown as left: the queue plus each occupied slot.
    int RemainingCount() const;
    /// Colours the arrow's dots for the loaded bubble.
    void ColourArrowForLoaded() const;
    /// Hides a supply bubble and its object.
    static void Hide(Bubble* b);

private:
    GameplayController& c;
    /// Supply bubbles that took a forced colour. They keep it even when the board has none of
    /// it: the first throws of a tutorial level rely on their colours.
    BubbleList m_forced;

    void KeepForcedColour(Bubble* b);
    bool HasForcedColour(const Bubble* b) const;

    bool SuperSwap() const;
    Bubble* PopQueueEnd();
    void PlaceInSlot(Bubble& b, GameObject* slot, int colour, bool tagged);
    static void MoveTo(Bubble& b, GameObject* slot, float duration, Vector3 arc);
    void CarryCharge(Bubble& from, Bubble& to);
};
