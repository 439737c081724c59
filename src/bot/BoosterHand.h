#pragma once
#include "bot/ShotPlanner.h"
#include "platform/core/Vector2.h"

class GameplayController;
struct BotSettings;

/// The bot's use of the boosters the player owns, through taps on the bar as a player's. Before
/// it plans a shot it uses a protection when that protection's bad bubbles stand on the board,
/// and super aim at once (it only draws the guide further and tints the board: the bot aims
/// exactly without it, so early is as good as any time). Rainbow, dragon egg and super swap are
/// the planner's to weigh (see ShotPlanner); this offers them and taps the one chosen.
class BoosterHand {
public:
    enum class State { IDLE, PRESSED, SPENDING, DONE, FAILED };

    /// What the planner may weigh of the boosters the player owns and can reach now.
    void Offer(const GameplayController& play, const BotSettings& settings, ShotPlanner::Request& request) const;
    /// Starts tapping the booster due before any plan; false when none is.
    bool StartStanding(const GameplayController& play, const BoardSnapshot& board);
    /// Starts tapping the booster a plan chose (super swap, rainbow, dragon egg); false when it
    /// chose none or its button cannot be reached.
    bool StartChosen(const GameplayController& play, const ShotPlanner::Choice& choice);
    /// One frame: presses, releases, then waits until the booster was spent and the play takes
    /// a throw again (`ready`).
    State Step(bool ready);
    /// Boosters spent by the bot's taps, in all.
    int uses() const { return m_uses; }

private:
    int m_item = -1;
    int m_before = 0;  // the count owned before the tap
    int m_refused = 0;  // items whose taps spent nothing, as bits: not tried again this play
    int m_waited = 0;
    bool m_spent = false;  // the tap's booster was taken off the count
    int m_uses = 0;
    Vector2 m_point;
    State m_state = State::IDLE;

    bool Start(const GameplayController& play, int item);
};
