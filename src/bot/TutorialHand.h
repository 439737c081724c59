#pragma once
#include <functional>

#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"

class GameplayController;

/// Passes the tutorial's steps as a player does: while a step holds the play, taps where it
/// asks (anywhere on the field for a tap, the waiting bubble for a swap, a full lantern for a
/// lantern use, an empty lantern and then the buy popup for a purchase, bought when the purse
/// pays it and closed when not) through injected touches, one press and its release on the
/// next frame. A step that only waits for its time asks nothing: the bot plays on under it.
class TutorialHand {
public:
    /// Finds a point of the aiming area, where a tap aims nothing; false when there is none.
    using FieldPoint = std::function<bool(Vector3&)>;

    /// One frame. True while the hand answers a step or waits for the play to take the answer:
    /// the bot then plans and throws nothing.
    bool Step(GameplayController& c, const FieldPoint& field);
    /// The lantern uses the steps asked for since the last call: their elements go into the
    /// bot's shots like those of its own taps.
    int TakeLanternUses();

private:
    enum class Phase { IDLE, RELEASE, LANTERN_USE, STORE_OPEN, STORE_CLOSE };
    Phase m_phase = Phase::IDLE;
    Phase m_afterRelease = Phase::IDLE;
    Vector2 m_point;
    int m_waited = 0;
    int m_open = 0;  // frames the popup has been open
    int m_fillsBefore = 0;
    int m_lanternUses = 0;

    bool Answer(GameplayController& c, const FieldPoint& field);
    bool Follow(GameplayController& c);
    void Press(Vector2 point, Phase after);
    /// A lantern in play whose fill is full (or, with `full` false, short of full).
    static int Lantern(const GameplayController& c, bool full);
};
