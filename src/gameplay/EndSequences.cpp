#include "gameplay/EndSequences.h"

#include "board/Bubble.h"
#include "board/IBubbleBoard.h"
#include "gameplay/GameManager.h"
#include "gameplay/GameplayController.h"
#include "gameplay/HudWidgets.h"
#include "gameplay/IBoosterManager.h"
#include "gameplay/IGameSceneController.h"
#include "gameplay/Kid.h"
#include "gameplay/LevelProgress.h"
#include "gameplay/PlayServices.h"
#include "gameplay/ProgressStore.h"
#include "gameplay/ScoreRules.h"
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

Routine EndSequences::StarBarProcess() {
    c.isRunningStarBar = true;
    while (c.starBarFill < c.scale) {
        const GameManager* gm = GameManager::currentInstance;
        const int star = gm ? ScoreRules::StarToLight(gm->CurrentScore, gm->StarTargets, c.starLit) : -1;
        if (star >= 0) c.StartRoutine(ShowStarBar(star), "ShowStarBar");
        c.starBarFill += ScoreRules::STAR_BAR_STEP;
        HudWidgets::SetFill(c.Starbar.get(), c.starBarFill);
        co_await NextFrame();
    }
    c.isRunningStarBar = false;
}

Routine EndSequences::ShowStarBar(int starInd) {
    c.starLit[starInd] = true;
    const ObjectRef star = c.StarDisplayGame[starInd];
    if (star) star->SetActive(true);
    co_await Wait(0.25f);
    if (GameObject* particle = c.Particle.get(); particle && star) {
        GameObject* fx = GameObject::Instantiate(particle, star->transform().position());
        fx->SetActive(true);
        GameObject::Destroy(fx, 0.8f);
    }
}

bool EndSequences::HasAnyChance() const {
    return !c._flyingBubbles.empty() || c._loadedBubble || c._waitingBubble || c.AddedShootBubble > 0;
}

void EndSequences::SetPauseInteractable(bool interactable) {
    if (c.gameSceneController) c.gameSceneController->SetPauseInteractable(interactable);
}

void EndSequences::AnnounceVictory() {
    // A second announcement (the board tests after every shot it settles) must not run the
    // sequence, store the result and pay the coins twice.
    if (!PuzzleMode() || c.State() == GameplayController::WINNING) return;
    c.gameEnded = true;
    SetPauseInteractable(false);
    c.StartRoutine(StartVictorySequence(), "StartVictorySequence");
}

void EndSequences::AnnounceDefeated() {
    if (c.gameEnded) return;  // one end sequence at a time
    c.gameEnded = true;
    SetPauseInteractable(false);
    c.StartRoutine(StartDefeatSequence(), "StartDefeatSequence");
}

void EndSequences::ClearShotsAndSlots(bool backToQueue) {
    for (const auto& r : c._flyingBubbles) SupplyQueue::Hide(r.get());
    c._flyingBubbles.clear();
    for (Ref<Bubble>* slot : {&c._loadedBubble, &c._waitingBubble}) {
        if (Bubble* b = slot->get()) {
            SupplyQueue::Hide(b);
            if (backToQueue) c.lstQueueBubble.emplace_back(b);
        }
        *slot = nullptr;
    }
}

Routine EndSequences::StartVictorySequence() {
    c.SetState(GameplayController::WINNING);
    co_await Wait(c.waitToFinishTime);
    // A level without kits has no flight to wait for; waiting for one would never end.
    co_await WaitUntil([] {
        const GameManager* gm = GameManager::currentInstance;
        return gm && (gm->isCompleted || gm->targetPanda <= 0);
    });
    ClearShotsAndSlots(true);
    if (c.needUpdateHUD) {
        c.UpdateHUD();
        c.needUpdateHUD = false;
    }
    co_await Wait(1);
    GameplayController::PlaySound("mama_happy");
    c.BigCatState = 5;
    c.SetAnimation(5, c.stateIdx);
    co_await DropBoardAndShootUpBonus();
    co_await Wait(1.5f);
    Play(c.FinishGameAnimator.get(), "Win");
    co_await Wait(3);
    const int stars = StoreVictory();
    c.coinNum = Settings::GetInt("coin", 0);
    SetText(c.coinNumber.get(), std::to_string(c.coinNum));
    if (const GameManager* gm = GameManager::currentInstance) SetText(c.txtWinScore.get(), ScoreRules::FormatScore(gm->CurrentScore));
    co_await Wait(0.5f);
    if (!ProgressStore::Shared().GetBool("Rated", false)) {
        GameplayController::WinStreak += 1;
        if (GameplayController::WinStreak >= PlayServices::RateConditionValue()) {
            GameplayController::WinStreak = 0;
            if (c.gameSceneController && c.gameSceneController->ShowRateMenu(stars, stars)) co_return;
        }
    }
    c.StartRoutine(ShowWinMenuSequence(stars, stars), "ShowWinMenuSequence");
}

Routine EndSequences::DropBoardAndShootUpBonus() {
    IBubbleBoard* board = c.board();
    BubbleList* list = board ? board->GetBubbleList() : nullptr;
    const BubbleList left = list ? *list : BubbleList{};
    for (size_t i = left.size(); i-- > 0;)
        if (Bubble* b = left[i].get()) b->StartRoutine(b->Drop({}, -1), "Drop");
    co_await Wait(0.04f * static_cast<float>(left.size()));
    if (IBubbleBoard* stillThere = c.board()) stillThere->ClearBubbleList();
    while (!c.lstQueueBubble.empty()) {
        Bubble* b = c.lstQueueBubble.back().get();
        c.lstQueueBubble.pop_back();
        if (!b) continue;
        if (GameObject* slot = c.WaitingPosition.get()) b->transform()->SetPosition(slot->transform().position());
        b->transform()->localScale += Vector3{0.09f, 0.09f, 1};
        b->gameObject()->SetActive(true);
        b->SetBubbleColor(Random::Range(0, 4), 0, false, 0, -1);
        b->StartRoutine(b->ShootUp(ScoreRules::VICTORY_BUBBLE_POINT), "ShootUp");
        c.needUpdateRemainBubble = true;
        c.UpdateHUD();
        co_await Wait(0.1f);
    }
}

int EndSequences::StoreVictory() {
    GameManager* gm = GameManager::currentInstance;
    if (!gm) return 1;
    if (gm->CurrentHighScore < gm->CurrentScore) gm->CurrentHighScore = gm->CurrentScore;
    const int stars = LevelProgress::StarsForScore(gm->CurrentScore, gm->StarTargets);
    const int level = GlobalData::GetCurrentLevel();
    const int unlocked = LevelProgress::RecordVictory(ProgressStore::Shared(), level, gm->CurrentHighScore, stars);
    if (unlocked != -1 && PlayServices::SetNewUnlockedLevel) PlayServices::SetNewUnlockedLevel(unlocked, true);
    return stars;
}

Routine EndSequences::ShowWinMenuSequence(int star, int bonusCoin) {
    if (!c.isRated) PlayServices::Call(PlayServices::ShowFullScreenAd);
    co_await Wait(0.5f);
    GameplayController::PlaySound("victory");
    const int oldCoins = c.coinNum;
    c.coinNum += bonusCoin;
    Settings::SetInt("coin", c.coinNum);
    if (c.gameSceneController) c.gameSceneController->ShowWinMenu();
    for (int i = 0; i < star && i < 3; ++i) {
        if (GameObject* s = c.StarDisplay[i].get()) s->SetActive(true);
        co_await Wait(0.4f);
        GameplayController::PlaySound("tally_star");
    }
    for (int i = 1; i <= bonusCoin; ++i) {
        SetText(c.coinNumber.get(), std::to_string(oldCoins + i));
        co_await NextFrame();
    }
    PlayServices::Call(PlayServices::ShowInterstitial);
}

Routine EndSequences::StartDefeatSequence() {
    c.SetState(GameplayController::LOSING);
    co_await Wait(c.waitToFinishTime);
    ClearShotsAndSlots(false);
    GameplayController::PlaySound("mama_sad");
    c.BigCatState = 4;
    c.SetAnimation(4, c.stateIdx);
    if (!c.lstQueueBubble.empty()) {
        c.StartRoutine(ShowLoseMenuSequence(), "ShowLoseMenuSequence");
        co_return;
    }
    co_await Wait(2);
    IBoosterManager* booster = c.booster.get();
    if (booster) booster->ShowAddExtraBubblePopup();
    else c.extraOffer.Open();
    const Ref<IBoosterManager> boosterRef = booster;
    co_await WaitUntil([this, boosterRef] {
        return boosterRef ? !boosterRef->IsCoinStoreActive() : !c.extraOffer.isOpen();
    });
    if (!c.lstQueueBubble.empty()) {
        c.gameEnded = false;
        SetPauseInteractable(true);
        c.SetState(GameplayController::NORMAL);
        c.BigCatState = 1;
        c.SetAnimation(1, c.stateIdx);
    } else {
        c.StartRoutine(ShowLoseMenuSequence(), "ShowLoseMenuSequence");
    }
}

void EndSequences::ShowLoseMenu() { c.StartRoutine(ShowLoseMenuSequence(), "ShowLoseMenuSequence"); }

Routine EndSequences::ShowLoseMenuSequence() {
    for (const auto& kid : c.KitList) {
        if (!kid) continue;
        GameplayController::PlaySound("kit_cry");
        kid->PlayFree("idle", true);
    }
    co_await Wait(1.5f);
    if (!PuzzleMode()) {
        if (IBubbleBoard* board = c.board()) board->DropEveryThing();
        co_await Wait(2);
    }
    GameplayController::PlaySound("badboon_laugh");
    Play(c.FinishGameAnimator.get(), "Lose");
    co_await Wait(1.2f);
    GameplayController::PlaySound("failed");
    c.UpdateHUD();
    co_await Wait(2);
    PlayServices::Call(PlayServices::ShowInterstitial);
    co_await Wait(0.5f);
    c.coinNum = Settings::GetInt("coin", 0);
    SetText(c.loseCoinNumber.get(), std::to_string(c.coinNum));
    if (c.gameSceneController) c.gameSceneController->ShowLoseMenu();
}

Routine EndSequences::Appear10MoveLeftPopup() {
    co_await Wait(c.waitToFinishTime + 0.2f);
    if (GameObject* notice = c._10moveLeft.get()) {
        notice->SetActive(true);
        Play(notice, "_10MoveLeftAppear");
    }
}
