#pragma once
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Vector2.h"

class Bubble;
class IBottle;

/// Charges the loaded bubble as a player does: taps each chosen lantern's button in turn
/// (a press, and the release on the next frame), then waits while the lanterns' use sequences
/// put their elements into the bubble.
class LanternTapper {
public:
    enum class State { IDLE, TAPPING, CHARGING, CHARGED, FAILED };

    /// Starts tapping the lanterns of `bits` (element bits), in tap order.
    void Start(IBottle& bottles, int bits);
    /// One frame: taps or waits. `loaded` is the loaded bubble now; `ready` whether the play
    /// takes a throw again (the use sequences block it until they end).
    State Step(const Bubble* loaded, bool ready);
    State state() const { return m_state; }
    /// The lanterns whose elements reached the bubble, in all.
    int uses() const { return m_uses; }

private:
    Ref<IBottle> m_bottles;
    std::vector<int> m_types;  // still to tap, next last
    int m_bits = 0;
    bool m_pressed = false;
    Vector2 m_point;
    int m_waited = 0;
    int m_uses = 0;
    State m_state = State::IDLE;

    void Tap();
};
