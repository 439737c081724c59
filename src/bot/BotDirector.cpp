/*
 * Follows one bot play from start to result, one Update per frame. It waits for a started
 * controller, adds a BotPlayer for it to its own object, then counts frames until the play ends or
 * a limit is passed. Finish fills in the result and sets m_done; after that Update only waits for
 * a won play to be stored, if the run asked for that. Endless plays branch off to their own end
 * rules and are reported as not won.
 */
#include "bot/BotDirector.h"

#include <cstdio>

#include "board/EndlessBoard.h"
#include "bot/BotPlayer.h"
#include "gameplay/EndlessProgress.h"
#include "gameplay/GameManager.h"
#include "gameplay/GameplayController.h"
#include "gameplay/LevelProgress.h"
#include "gameplay/ProgressStore.h"
#include "level/GlobalData.h"
#include "platform/app/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace {
constexpr long long kNoPlayFrames = 60 * 20;
constexpr int kDefeatFrames = 60;
constexpr int kMinEndFrames = 120;
constexpr int kSteadyFrames = 120;

// Bubbles still to be thrown: the queue plus the two launcher slots, so a queue of 5 with both
// slots filled gives 7.
int SupplyLeft(const GameplayController& c) {
    return static_cast<int>(c.supply.Queue().size()) + (c.supply.Loaded() ? 1 : 0) + (c.supply.Waiting() ? 1 : 0);
}
}  // namespace

BotDirector* BotDirector::Install(const BotSettings& settings, int level, uint64_t seed, bool headless) {
    if (settings.strength.empty()) return nullptr;
    GameObject* obj = GameObject::Create("BotDirector");
    GameObject::DontDestroyOnLoad(obj);
    auto* director = obj->AddComponent<BotDirector>();
    director->settings = settings;
    director->level = level;
    director->seed = seed;
    director->quitWhenDone = headless;
    return director;
}

const BotPlayer* BotDirector::player() const { return m_player.get(); }

void BotDirector::Attach(GameplayController* c) {
    m_play = c;
    auto* player = gameObject()->AddComponent<BotPlayer>();
    player->controller = c;
    player->settings = settings;
    player->seed = seed;
    m_player = player;
}

void BotDirector::Finish(bool won) {
    m_done = true;
    m_result.level = level;
    m_result.seed = seed;
    m_result.won = won;
    m_result.boostersCounted = settings.useBoosters;
    m_result.frames = m_frames;
    // The clock started when the director was constructed, so time spent before the play began
    // counts too, as it does in m_frames.
    m_result.wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - m_started).count();
    if (const GameManager* gm = GameManager::currentInstance) {
        m_result.score = gm->CurrentScore;
        m_result.stars = won ? LevelProgress::StarsForScore(gm->CurrentScore, gm->StarTargets) : 0;
    }
    if (endless) {
        // The score the play stored, not what the board's last fall adds while the menu comes.
        const GameManager* gm = GameManager::currentInstance;
        if (gm && m_play && m_play->ending.EndlessScoreStored()) m_result.score = gm->EndlessLastScore;
        m_result.endless = true;
        // A play that has not ended by itself was stopped by the shot cap or the frame limit, so
        // both count as capped.
        m_result.capped = !m_play || !m_play->gameEnded;
        m_result.best = EndlessProgress::Best(ProgressStore::Shared());
        if (const auto* board = m_play ? dynamic_cast<const EndlessBoard*>(m_play->board()) : nullptr)
            m_result.rows = board->rowsPushed;
    }
    if (const BotPlayer* p = m_player.get()) {
        m_result.shots = p->shotsFired;
        m_result.lanterns = p->lanternUses;
        m_result.boosters = p->boosterUses;
    }
    if (printResult) {
        std::printf("%s\n", m_result.Line().c_str());
        std::fflush(stdout);
    }
    if (!quitWhenDone) return;
    // The result is the play's; the frames the victory sequence takes to store it do not count.
    if (won && storeWins) m_storeWaited = 0;
    else Application::Quit();
}

void BotDirector::AwaitStore() {
    const GameplayController* c = m_play.get();
    if (c && c->ending.VictoryStored()) {
        Application::Quit();
        // Back to -1 so that a further Update does not ask to quit again.
        m_storeWaited = -1;
    } else if (++m_storeWaited > storeFrames) {
        const std::string reason = "the won play stored no victory in " + std::to_string(storeFrames) + " frames";
        Log::Error("BotDirector: " + reason);
        Application::Fail(1, "bot: " + reason);
        m_storeWaited = -1;
    }
}

void BotDirector::UpdateEndless(GameplayController& c) {
    if (!c.gameEnded) {
        const BotPlayer* p = m_player.get();
        // The shot cap waits for this, so the last shot is not cut off in flight; the frame limit
        // does not wait.
        const bool settled = c._flyingBubbles.empty() && !c.isShooting;
        if ((p && p->shotsFired >= shotCap && settled) || m_frames > frameLimit) Finish(false);
        return;
    }
    ++m_endedFor;
    // A stored score still waits for the 60th ended frame; endFrames bounds the wait when no score
    // gets stored.
    if ((c.ending.EndlessScoreStored() && m_endedFor >= kDefeatFrames) || m_endedFor >= endFrames) Finish(false);
}

void BotDirector::Update() {
    if (m_done) {
        if (m_storeWaited >= 0) AwaitStore();
        return;
    }
    ++m_frames;
    GameplayController* c = m_play.get();
    // `c` stays null this frame, so the play is judged from the next Update on.
    if (!c && GameplayController::Instance && GameplayController::Instance->gameStarted) Attach(GameplayController::Instance);
    if (!c) {
        // A run whose scenes never start a play has nothing for the bot to do.
        if (m_frames > kNoPlayFrames) {
            // Not a lost play: nothing was played, so there is no result line to count.
            const std::string reason = GlobalData::PreloadedMapData.count(level) == 0
                                           ? "level " + std::to_string(level) + " could not be loaded, so no play started"
                                           : "no play of level " + std::to_string(level) + " started in " +
                                                 std::to_string(kNoPlayFrames) + " frames";
            Log::Error("BotDirector: " + reason);
            m_done = true;
            if (quitWhenDone) Application::Fail(1, "bot: " + reason);
        }
        return;
    }
    if (endless) {
        UpdateEndless(*c);
        return;
    }
    if (!c->gameEnded) {
        if (m_frames > frameLimit) {
            Log::Error("BotDirector: the play did not end in " + std::to_string(frameLimit) + " frames");
            Finish(false);
        }
        return;
    }
    // Taken on the first ended frame only, before a victory's bonus shots use the supply up.
    if (m_endedFor++ == 0) m_result.supplyLeft = SupplyLeft(*c);
    const bool won = c->State() == GameplayController::WINNING;
    // A defeat offers extra bubbles that the bot never buys; a victory still counts the bonus
    // of the supply it shoots up, so wait until the score has settled.
    const int score = GameManager::currentInstance ? GameManager::currentInstance->CurrentScore : 0;
    if (score != m_lastScore) {
        m_lastScore = score;
        m_scoreSteady = 0;
    }
    ++m_scoreSteady;
    // An empty supply alone is not enough, as the last bonus may still be counting, so the score
    // must also hold for 120 frames. A change restarts that count, with the frame of the change as
    // 1.
    const bool settled = m_endedFor >= kMinEndFrames && SupplyLeft(*c) == 0 && m_scoreSteady >= kSteadyFrames;
    // A defeat finishes on its 60th ended frame. A victory finishes between the 120th and, by
    // default, the 900th: with the supply empty, a score that last changed on ended frame 300 has
    // held long enough on frame 419.
    if (!won ? m_endedFor >= kDefeatFrames : settled || m_endedFor >= endFrames) Finish(won);
}
