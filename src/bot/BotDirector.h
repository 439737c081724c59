#pragma once
#include <chrono>
#include <cstdint>
#include <string>

#include "bot/BotResult.h"
#include "bot/BotSettings.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class BotPlayer;
class GameplayController;

/// Lives across scene loads and hands every play that starts to a bot player; when the play
/// ends it prints the result line, and a headless run then quits: after a defeat at once, after
/// a victory once the victory sequence has stored the progress and the coins (unless
/// `storeWins` is off), so headless runs save as a player's would.
class BotDirector : public Behaviour<BotDirector> {
public:
    BotSettings settings;
    int level = 1;
    uint64_t seed = 1;
    bool quitWhenDone = false;
    /// Prints the result line to stdout when the play ends.
    bool printResult = true;
    /// Frames a play may take before it counts as lost (a stuck play must not run forever).
    long long frameLimit = 60LL * 60 * 30;
    /// Most frames the victory sequence gets to count its bonus.
    int endFrames = 900;
    /// A headless run that won plays on until the victory is stored before it quits.
    bool storeWins = true;
    /// Most frames after the result a won play gets to store its victory.
    int storeFrames = 60 * 20;
    /// The play is an endless one: it ends at the line, or is called off after `shotCap` shots.
    bool endless = false;
    int shotCap = 400;

    /// Creates the director for a command line with --bot; nothing without it.
    static BotDirector* Install(const BotSettings& settings, int level, uint64_t seed, bool headless);

    void Update() override;
    bool done() const { return m_done; }
    const BotResult& result() const { return m_result; }
    /// The bot of the current play (null before a play starts).
    const BotPlayer* player() const;

private:
    Ref<GameplayController> m_play;
    Ref<BotPlayer> m_player;
    long long m_frames = 0;
    int m_endedFor = 0;
    int m_lastScore = -1;
    int m_scoreSteady = 0;
    bool m_done = false;
    int m_storeWaited = -1;  // frames waited for the victory to be stored; -1: not waiting
    BotResult m_result;
    std::chrono::steady_clock::time_point m_started = std::chrono::steady_clock::now();

    void Attach(GameplayController* c);
    void Finish(bool won);
    /// The endless play's end: called off at the cap once the last shot settled, or lost once
    /// its score is stored.
    void UpdateEndless(GameplayController& c);
    void AwaitStore();
};
