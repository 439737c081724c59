/*
 * Ends a play: it starts the win or the loss and runs the timed sequence that follows. Announcing
 * sets gameEnded and shuts off pausing, then hands a routine to the play. A win waits for the
 * kits, turns the board and the queue into a bonus, stores the result and goes on to the rate or
 * win menu. A loss with an empty queue first offers extra bubbles, and a purchase returns the play
 * to normal; otherwise the lose menu follows. m_coinNum is read from the settings before either
 * menu shows it.
 */
#include "gameplay/EndSequences.h"

#include "board/BoardHost.h"
#include "board/Bubble.h"
#include "board/SoundCues.h"
#include "level/BubbleIds.h"
#include "board/IBubbleBoard.h"
#include "gameplay/EndlessProgress.h"
#include "gameplay/GameManager.h"
#include "gameplay/GameplayController.h"
#include "gameplay/GameplaySceneRefs.h"
#include "gameplay/HudWidgets.h"
#include "gameplay/IBoosterManager.h"
#include "gameplay/IGameSceneController.h"
#include "gameplay/IPlayControl.h"
#include "gameplay/Kid.h"
#include "gameplay/LevelProgress.h"
#include "gameplay/PlayServices.h"
#include "gameplay/ProgressStore.h"
#include "gameplay/ScoreRules.h"
#include "gameplay/ShotInput.h"
#include "gameplay/SupplyQueue.h"
#include "gameplay/ThrowerMood.h"
#include "level/GlobalData.h"
#include "platform/anim/Animator.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/storage/Settings.h"

namespace {

bool PuzzleMode() { return GlobalData::gameMode == GlobalData::GameMode::PUZZLE_MODE; }

void Play(GameObject* obj, const char* state) {
    if (Animator* a = obj ? obj->GetComponent<Animator>() : nullptr) a->Play(state);
}

void SetText(GameObject* label, const std::string& text) { HudWidgets::SetText(label, text); }

}  // namespace

bool EndSequences::HasAnyChance() const {
    return !m_host._flyingBubbles.empty() || m_supply.Loaded() || m_supply.Waiting() || m_host.AddedShootBubble > 0;
}

void EndSequences::SetPauseInteractable(bool interactable) {
    if (m_scene.gameSceneController) m_scene.gameSceneController->SetPauseInteractable(interactable);
}

void EndSequences::AnnounceVictory() {
    // A second announcement (the board tests after every shot it settles) must not run the
    // sequence, store the result and pay the coins twice.
    if (!PuzzleMode() || m_play.State() == GameplayController::WINNING) return;
    // Setting this here also makes AnnounceDefeated return at once, so a loss cannot start on top
    // of a win.
    m_host.gameEnded = true;
    SetPauseInteractable(false);
    m_play.RunRoutine(StartVictorySequence(), "StartVictorySequence");
}

void EndSequences::AnnounceDefeated() {
    if (m_host.gameEnded) return;  // one end sequence at a time
    m_host.gameEnded = true;
    // Cleared for each defeat, because buying extra bubbles can undo one, and a later defeat in
    // the same play must be able to open its menu.
    m_loseMenuStarted = false;
    SetPauseInteractable(false);
    m_play.RunRoutine(StartDefeatSequence(), "StartDefeatSequence");
}

// Takes the shots in flight off the screen and empties the slots. The win passes true, just before
// the queue is shot up as a bonus; the defeat passes false, just before it tests whether the queue
// is empty.
void EndSequences::ClearShotsAndSlots(bool backToQueue) {
    for (const auto& r : m_host._flyingBubbles) SupplyQueue::Hide(r.get());
    m_host._flyingBubbles.clear();
    m_supply.ClearSlots(backToQueue);
}

Routine EndSequences::StartVictorySequence() {
    m_play.SetState(GameplayController::WINNING);
    co_await Wait(m_host.waitToFinishTime);
    // A level without kits has no flight to wait for; waiting for one would never end.
    const std::function<bool()> kitsHome = [] {
        const GameManager* gm = GameManager::currentInstance;
        return gm && (gm->isCompleted || gm->targetPanda <= 0);
    };
    co_await WaitUntil(kitsHome);
    ClearShotsAndSlots(true);
    // Taking the request clears it, so a pending refresh is answered once here.
    if (m_play.TakeHudRequest()) m_play.UpdateHUD();
    co_await Wait(1);
    SoundCues::Play(SoundCue::MamaHappy);
    m_input.SetMood(ThrowerMood::Won);
    co_await DropBoardAndShootUpBonus();
    co_await Wait(1.5f);
    Play(m_scene.FinishGameAnimator.get(), "Win");
    co_await Wait(3);
    // Runs after the bonus shots and the pause that follows them, so the score is read late. The
    // star count also serves as the coin bonus: three stars pay three coins.
    const int stars = StoreVictory();
    m_coinNum = Settings::GetInt("coin", 0);
    SetText(m_scene.coinNumber.get(), std::to_string(m_coinNum));
    if (const GameManager* gm = GameManager::currentInstance) SetText(m_scene.txtWinScore.get(), ScoreRules::FormatScore(gm->CurrentScore));
    co_await Wait(0.5f);
    // Wins are counted only while "Rated" is false. The streak restarts when it reaches the limit,
    // whether or not the rate menu opens. If that menu does open, this routine stops without
    // starting the win menu.
    if (!ProgressStore::Shared().GetBool("Rated", false)) {
        s_winStreak += 1;
        if (s_winStreak >= PlayServices::RateConditionValue()) {
            s_winStreak = 0;
            if (m_scene.gameSceneController && m_scene.gameSceneController->ShowRateMenu(stars, stars)) co_return;
        }
    }
    m_play.RunRoutine(ShowWinMenuSequence(stars, stars), "ShowWinMenuSequence");
}

Routine EndSequences::DropBoardAndShootUpBonus() {
    IBubbleBoard* board = m_play.board();
    BubbleList* list = board ? board->GetBubbleList() : nullptr;
    // A copy, so a drop that changes the board's own list cannot disturb the loop, which runs from
    // the last bubble to the first.
    const BubbleList left = list ? *list : BubbleList{};
    for (size_t i = left.size(); i-- > 0;)
        if (Bubble* b = left[i].get()) b->StartRoutine(b->Drop({}, -1), "Drop");
    // The pause grows with the board: 50 bubbles give 0.04 * 50 = 2 seconds before the list is
    // cleared.
    co_await Wait(0.04f * static_cast<float>(left.size()));
    // The board is fetched again because it may have gone during the wait.
    if (IBubbleBoard* stillThere = m_play.board()) stillThere->ClearBubbleList();
    // Empties the queue from its end, one bubble every 0.1 seconds, so 20 bubbles left take about
    // 2 seconds. Each is enlarged, given a random colour and shot up for the victory points, and
    // the remaining counter is refreshed for each one.
    while (Bubble* b = m_supply.PopQueueEnd()) {
        if (GameObject* slot = m_scene.WaitingPosition.get()) b->transform()->SetPosition(slot->transform().position());
        b->transform()->localScale += Vector3{0.09f, 0.09f, 1};
        b->gameObject()->SetActive(true);
        b->SetBubbleColor(Random::Range(BubbleId::Blue, BubbleId::Green + 1), 0, false, BubbleSubtype::None, -1);
        b->StartRoutine(b->ShootUp(ScoreRules::VICTORY_BUBBLE_POINT), "ShootUp");
        m_play.RequestRemainRefresh();
        m_play.UpdateHUD();
        co_await Wait(0.1f);
    }
}

int EndSequences::StoreVictory() {
    GameManager* gm = GameManager::currentInstance;
    // Without a manager nothing is stored, and the caller still gets one star to show.
    if (!gm) return 1;
    // The high score is raised first because RecordVictory is given the high score, not the score
    // of this play.
    if (gm->CurrentHighScore < gm->CurrentScore) gm->CurrentHighScore = gm->CurrentScore;
    const int stars = LevelProgress::StarsForScore(gm->CurrentScore, gm->StarTargets);
    const int level = GlobalData::GetCurrentLevel();
    const int unlocked = LevelProgress::RecordVictory(ProgressStore::Shared(), level, gm->CurrentHighScore, stars);
    // -1 stands for no newly unlocked level, so it is not passed on.
    if (unlocked != -1 && PlayServices::SetNewUnlockedLevel) PlayServices::SetNewUnlockedLevel(unlocked, true);
    return stars;
}

void EndSequences::StoreEndlessScore() {
    GameManager* gm = GameManager::currentInstance;
    if (!gm) return;
    gm->EndlessLastScore = gm->CurrentScore;
    // RecordScore returns the better of the old best and this score. A second call in the same
    // defeat is therefore harmless to the best and just updates the last score.
    gm->CurrentHighScore = EndlessProgress::RecordScore(ProgressStore::Shared(), gm->CurrentScore);
    m_endlessStored = true;
}

Routine EndSequences::ShowWinMenuSequence(int star, int bonusCoin, bool adShown) {
    // One ad before the win menu, whoever shows it.
    if (!m_scene.isRated && !adShown) PlayServices::Call(PlayServices::ShowFullScreenAd);
    co_await Wait(0.5f);
    SoundCues::Play(SoundCue::Win);
    // The new balance is stored before the stars and the count-up are shown, so closing the game
    // during them loses no coins. With 120 coins and a bonus of 3, 123 is stored first and the
    // label then runs 121, 122, 123, one step per frame. m_coinNum must already hold the current
    // balance.
    const int oldCoins = m_coinNum;
    m_coinNum += bonusCoin;
    Settings::SetInt("coin", m_coinNum);
    m_victoryStored = true;
    if (m_scene.gameSceneController) m_scene.gameSceneController->ShowWinMenu();
    // The second bound keeps the index within the three star displays.
    for (int i = 0; i < star && i < 3; ++i) {
        if (GameObject* s = m_scene.StarDisplay[i].get()) s->SetActive(true);
        co_await Wait(0.4f);
        SoundCues::Play(SoundCue::TallyStar);
    }
    for (int i = 1; i <= bonusCoin; ++i) {
        SetText(m_scene.coinNumber.get(), std::to_string(oldCoins + i));
        co_await NextFrame();
    }
    PlayServices::Call(PlayServices::ShowInterstitial);
}

Routine EndSequences::StartDefeatSequence() {
    m_play.SetState(GameplayController::LOSING);
    co_await Wait(m_host.waitToFinishTime);
    ClearShotsAndSlots(false);
    // Stored at once, so a run closed during the sequence keeps it; the lose menu stores again
    // with what the board's last fall added.
    if (!PuzzleMode()) StoreEndlessScore();
    SoundCues::Play(SoundCue::MamaSad);
    m_input.SetMood(ThrowerMood::Lost);
    // Bubbles still queued mean the supply did not run out, so extra bubbles are not offered and
    // the lose menu comes at once.
    if (!m_supply.Queue().empty()) {
        ShowLoseMenu();
        co_return;
    }
    co_await Wait(2);
    // The ten extra bubbles are sold by the booster panel's store; a play without one has
    // nobody to sell them and loses at once.
    const Ref<IBoosterManager> booster = m_scene.booster;
    if (!booster) {
        ShowLoseMenu();
        co_return;
    }
    booster->ShowAddExtraBubblePopup();
    // The reference is captured by value, so the test does not depend on the scene's field. A
    // panel that has gone counts as a closed store, which keeps the wait from hanging.
    const std::function<bool()> storeClosed = [booster] { return !booster || !booster->IsCoinStoreActive(); };
    co_await WaitUntil(storeClosed);
    // A filled queue is the sign that bubbles were bought. Clearing gameEnded lets the frame loop
    // run again and lets a later defeat be announced. The mood starts at Worried, and the frame
    // loop returns it to Idle once nine or more bubbles are queued.
    if (!m_supply.Queue().empty()) {
        m_host.gameEnded = false;
        SetPauseInteractable(true);
        m_play.SetState(GameplayController::NORMAL);
        m_input.SetMood(ThrowerMood::Worried);
    } else {
        ShowLoseMenu();
    }
}

void EndSequences::ShowLoseMenu() {
    // The store may start the lose menu itself (a warning or free-coins popup over the extra
    // bubbles, closed) while the defeat sequence waits for the store to close: one menu.
    if (m_loseMenuStarted) return;
    m_loseMenuStarted = true;
    m_play.RunRoutine(ShowLoseMenuSequence(), "ShowLoseMenuSequence");
}

Routine EndSequences::ShowLoseMenuSequence() {
    for (const auto& kid : m_play.Kits()) {
        if (!kid) continue;
        SoundCues::Play(SoundCue::Cry);
        kid->PlayFree("idle", true);
    }
    co_await Wait(1.5f);
    if (!PuzzleMode()) {
        if (IBubbleBoard* board = m_play.board()) board->DropEveryThing();
        co_await Wait(2);
    }
    SoundCues::Play(SoundCue::BadBoonLaugh);
    Play(m_scene.FinishGameAnimator.get(), "Lose");
    co_await Wait(1.2f);
    SoundCues::Play(SoundCue::Fail);
    m_play.UpdateHUD();
    co_await Wait(2);
    PlayServices::Call(PlayServices::ShowInterstitial);
    co_await Wait(0.5f);
    if (!PuzzleMode()) StoreEndlessScore();
    // Read this late because the store may have spent coins during the defeat sequence.
    m_coinNum = Settings::GetInt("coin", 0);
    SetText(m_scene.loseCoinNumber.get(), std::to_string(m_coinNum));
    if (m_scene.gameSceneController) m_scene.gameSceneController->ShowLoseMenu();
}

Routine EndSequences::Appear10MoveLeftPopup() {
    co_await Wait(m_host.waitToFinishTime + 0.2f);
    // Looked up after the wait, so a notice that has gone by then is skipped.
    if (GameObject* notice = m_scene._10moveLeft.get()) {
        notice->SetActive(true);
        Play(notice, "_10MoveLeftAppear");
    }
}
