/*
 * Keeps the current host and the plain list edits behind it. A destroyed host clears the
 * registration only if it is still the current one, so a later host stays registered.
 */
#include "board/BoardHost.h"

#include <algorithm>

#include "board/Bubble.h"
#include "board/CannonBubbleManager.h"

BoardHost::~BoardHost() { Unregister(this); }

BoardHost* BoardHost::Current() { return s_current; }

void BoardHost::SetCurrent(BoardHost* host) { s_current = host; }

void BoardHost::Unregister(BoardHost* host) {
    if (s_current == host) s_current = nullptr;
}

// Resets the static values only; the lists and flags of a host object stay as they are.
void BoardHost::ResetStatics() {
    DROP_DELAY_TIME = 0;
    WAIT_TO_KILL = false;
    s_current = nullptr;
}

namespace {
// Compares by address and removes every matching entry, so duplicates go together.
template <class T>
void RemoveEntry(std::vector<Ref<T>>& list, const T* item) {
    list.erase(std::remove_if(list.begin(), list.end(), [item](const Ref<T>& r) { return r.get() == item; }),
               list.end());
}
}  // namespace

void BoardHost::AddToLstSmokeBubble(Bubble* b) {
    if (b) lstSmokeBubble.emplace_back(b);
}

void BoardHost::RemoveToLstSmokeBubble(Bubble* b) { RemoveEntry(lstSmokeBubble, b); }

void BoardHost::AddToListCannon(CannonBubbleManager* c) {
    if (c) lstCannon.emplace_back(c);
}

void BoardHost::RemoveToListCannon(CannonBubbleManager* c) { RemoveEntry(lstCannon, c); }
