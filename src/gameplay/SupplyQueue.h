#pragma once
#include "board/BubbleList.h"
#include "gameplay/PlayUnit.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Vector3.h"

class Bubble;
class GameObject;
class IBubbleBoard;

/// The supply of a play: the hidden queue and the three launcher slots, filled, advanced,
/// swapped, re-coloured, topped up and taken from here. It alone writes them, the supply's
/// size, the "-2"/"+2" balance and the swap in progress; the others read them through the
/// const accessors.
class SupplyQueue : private PlayUnit {
public:
    SupplyQueue(IPlayControl& play, const GameplaySceneRefs& scene, BoardHost& host)
        : PlayUnit(play, scene, host) {}

    void InitPoolingBubble();
    Bubble* CreateQueueBubble();
    void CreateBubbleBullet(int id);
    void UpdateBarrel();
    /// Super swap's third bubble: the queue's last bubble takes the post-waiting slot in a
    /// colour of the board; nothing when the queue is empty.
    void OpenPostWaitingSlot();
    void LoadBubbleBullet();
    void UpdateBulletBubbles();
    bool ExistInBubbleBoard(int ID) const;
    void UpdateLoadedBubble(int bubbleId);
    Routine SwappingBubble();
    void SwapShowingPartChild(GameObject* part, Bubble& to);
    void Add10ExtraShoot(int n);
    /// Tops the queue up to `least` bubbles (the endless play's supply that never runs out).
    void KeepQueueAtLeast(int least);

    /// Takes what one "-2" takes from the supply.
    void TakeTwoFromSupply();
    /// What one "+2" gives: the balance moves up by two, and two bubbles come back to the
    /// queue when the balance then stands at one or more.
    void GiveTwo();
    /// Empties the loaded and waiting slots, hiding their bubbles (back at the queue's end when asked).
    void ClearSlots(bool backToQueue);
    /// Takes the last live bubble at the queue's end out of the queue (dropping any gone
    /// before it); null when none is left.
    Bubble* PopQueueEnd();

    /// The launcher slots: loaded, waiting and (with super swap) post-waiting.
    const Ref<Bubble>& Loaded() const { return m_loaded; }
    /// The loaded bubble left as a shot: the slot empties.
    void ReleaseLoaded() { m_loaded = nullptr; }
    const Ref<Bubble>& Waiting() const { return m_waiting; }
    const Ref<Bubble>& PostWaiting() const { return m_postWaiting; }
    /// The hidden queue; its end enters the slots first.
    const BubbleList& Queue() const { return m_queue; }
    /// True once the level gave a supply; without one the remaining count is never shown.
    const bool& HasQueue() const { return m_hasQueue; }
    /// The level's supply size (`BUBBLE_SHOOT`), set before the queue is built.
    void SetMoves(int moves) { m_moves = moves; }
    const int& Moves() const { return m_moves; }
    /// The "-2"/"+2" balance of the current shot; a new shot starts a new one.
    void ResetMinusAmount() { m_minusAmount = 0; }
    const int& MinusAmount() const { return m_minusAmount; }
    /// A swap running or done (`SetBubbleSwapping`).
    void SetSwapping(bool swapping) { m_swapping = swapping; }
    const bool& Swapping() const { return m_swapping; }

    /// Bubbles shown as left: the queue plus each occupied slot.
    int RemainingCount() const;
    /// Colours the arrow's dots for the loaded bubble.
    void ColourArrowForLoaded() const;
    /// Hides a supply bubble and its object.
    static void Hide(Bubble* b);

private:
    friend struct PlayStateAccess;  // tests arrange slots and queue by hand

    Ref<Bubble> m_loaded, m_waiting, m_postWaiting;
    BubbleList m_queue;
    bool m_hasQueue = false;
    int m_moves = 0;
    int m_minusAmount = 0;
    bool m_swapping = false;
    /// Supply bubbles that took a forced colour. They keep it even when the board has none of
    /// it: the first throws of a tutorial level rely on their colours.
    BubbleList m_forced;

    void KeepForcedColour(Bubble* b);
    bool HasForcedColour(const Bubble* b) const;

    bool SuperSwap() const;
    /// A colour the board still holds, drawn until it answers one (a plain blue if it never does).
    static int DrawBoardColour(IBubbleBoard& board);
    void FillPostWaiting(IBubbleBoard& board);
    void PlaceInSlot(Bubble& b, GameObject* slot, int colour, bool tagged);
    static void MoveTo(Bubble& b, GameObject* slot, float duration, Vector3 arc);
    void CarryCharge(Bubble& from, Bubble& to);
};
