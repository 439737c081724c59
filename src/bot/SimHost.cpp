/*
 * Records the bubbles a predicted shot would pop or drop, and carries out moves without animation.
 * A bubble enters at most one of the two lists, the first that asks for it. Clear must run between
 * predictions, or old entries and counts carry over.
 */
#include "bot/SimHost.h"

#include <algorithm>

#include "board/Bubble.h"
#include "gameplay/AimMath.h"
#include "platform/core/GameObject.h"

namespace {
// Null and repeated bubbles are ignored; markedToKill is set only when the bubble really enters
// the list.
void AddOnce(BubbleList& list, Bubble* b) {
    if (!b) return;
    if (std::any_of(list.begin(), list.end(), [b](const Ref<Bubble>& r) { return r.get() == b; })) return;
    b->markedToKill = true;
    list.emplace_back(b);
}

// Has no wait, so the object reaches its destination in the routine's first step.
Routine Place(GameObject* obj, Vector3 destination, bool local) {
    if (local)
        obj->transform().localPosition = destination;
    else
        obj->transform().SetPosition(destination);
    co_return;
}
}  // namespace

Vector2 SimHost::GetVelocity(float angle) { return AimMath::GetVelocity(angle, speedDiv); }

void SimHost::AddBubbleToKillList(Bubble* b) {
    if (std::none_of(DropList.begin(), DropList.end(), [b](const Ref<Bubble>& r) { return r.get() == b; }))
        AddOnce(KillList, b);
}

void SimHost::AddBubbleToDropList(Bubble* b) {
    if (std::none_of(KillList.begin(), KillList.end(), [b](const Ref<Bubble>& r) { return r.get() == b; }))
        AddOnce(DropList, b);
}

Routine SimHost::MoverRoutine(GameObject* obj, Vector3 destination, float, Vector3, bool local) {
    return Place(obj, destination, local);
}

// speedDiv is a setting and not a record, so it keeps its value.
void SimHost::Clear() {
    KillList.clear();
    DropList.clear();
    _flyingBubbles.clear();
    rescued = 0;
    ReduedShootBubble = 0;
    AddedShootBubble = 0;
    shootScoredCount = 0;
    shootDropedCount = 0;
}
