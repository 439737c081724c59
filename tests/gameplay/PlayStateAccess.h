#pragma once
#include "gameplay/ShotInput.h"
#include "gameplay/SupplyQueue.h"

/// Lets a test arrange the supply and the aim state directly, in ways no play reaches (a slot
/// emptied by hand, a balance set outright).
struct PlayStateAccess {
    static Ref<Bubble>& Loaded(SupplyQueue& s) { return s.m_loaded; }
    static Ref<Bubble>& Waiting(SupplyQueue& s) { return s.m_waiting; }
    static Ref<Bubble>& PostWaiting(SupplyQueue& s) { return s.m_postWaiting; }
    static BubbleList& Queue(SupplyQueue& s) { return s.m_queue; }
    static int& MinusAmount(SupplyQueue& s) { return s.m_minusAmount; }
    static int& ShootCount(ShotInput& i) { return i.m_shootCount; }
    static int& Mood(ShotInput& i) { return i.m_mood; }
};
