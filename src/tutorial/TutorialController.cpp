/*
 * Takes help steps from their trigger to their dismissal. ShowTutorial picks the steps for the
 * level and moment; ShowOne gives any booster, arms the wait flags and shows a bubble or a card.
 * LockGamePlay then blocks shooting for a short time and calls HideTutorial, which starts the wait
 * routines for the step's dismiss method. The first of them to finish writes waitDone, and Hide,
 * which watches that field, clears the screen and stops every routine.
 */
#include "tutorial/TutorialController.h"

#include <functional>

#include "board/catalogue/BubblePrefabManager.h"
#include "economy/CoinManager.h"
#include "gameplay/GameplayController.h"
#include "gameplay/IBottle.h"
#include "level/BubbleIds.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"
#include "platform/storage/Settings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "powerups/BoosterManager.h"
#include "powerups/Bottle.h"
#include "powerups/ScreenSpace.h"
#include "tutorial/ITutorialAnchors.h"
#include "tutorial/TutorialArrows.h"
#include "tutorial/TutorialWorld.h"

void TutorialController::Awake() {
    instance = this;
    // The cat stays off until ShowCat brings it in with a card.
    if (GameObject* cat = Cat()) cat->SetActive(false);
}

void TutorialController::OnDestroy() {
    // Cleared only while it still points here, so a controller that has since taken the slot keeps
    // it.
    if (instance == this) instance = nullptr;
}

// The cat is taken to be the first child of this object; the result is null when there is no
// child.
GameObject* TutorialController::Cat() const {
    Transform* t = transform();
    return t && t->childCount() > 0 ? t->GetChild(0)->gameObject() : nullptr;
}

void TutorialController::ShowTutorial(int level, TutorialAppear value) {
    // Drops what an earlier step left armed. FillLantern must restart at 0 because setFillLantern
    // adds to it.
    isWaitingSwap = false;
    isWaitingCoin = false;
    isWaitingClick = false;
    FillLantern = 0;
    // Level 20 gives world 2, stage 10: (20 + 9) / 10 = 2 and 19 % 10 + 1 = 10. Items are matched
    // on both numbers and on the moment.
    const TutorialWorld where = TutorialWorld::Of(level);
    // A copy: a step's gift may change nothing of the list, but the play may hand a new one.
    const std::vector<TutorialItem> steps = list;
    for (const TutorialItem& item : steps)
        if (item.world == where.world && item.level == where.stage && item.tutorialAppear == value)
            ShowOne(item, level, value);
}

void TutorialController::ShowOne(const TutorialItem& item, int level, TutorialAppear value) {
    // Must come before ArmWait, which counts the lanterns of ItemShowing, and before LockGamePlay,
    // which passes it to HideTutorial.
    ItemShowing = item;
    // Runs before the arrows are made, since it may set arrowPos, where the first arrow then
    // points.
    IntroduceBooster(item.sui);
    ArmWait(item.dismissMethod);
    // A negative index means there is no art for a card, so the step is a text bubble or a silent
    // lantern gift.
    const int k = BubblePrefabManager::GetIndexOf(item.useArtPrefab);
    if (k < 0 && value == TutorialAppear::laternFill) {
        FillAtOnce(item);
        return;  // a silent gift: nothing shows, so nothing is held
    }
    if (k < 0)
        ShowHelp(item);
    else
        ShowCard(item, k);
    if (value == TutorialAppear::laternIsFull) {
        Bottle::isShowed = true;
        Bottle::lastLevel = level;
    }
    StartRoutine(LockGamePlay(), "LockGamePlay");
}

void TutorialController::IntroduceBooster(const std::string& sui) {
    BoosterManager* bar = booster.get();
    if (sui.empty() || !bar) return;
    struct Intro {
        const char* sui;
        ObjectRef BoosterManager::*button;
        const char* key;
        const char* flag;
    };
    // Each row ties a step's name to the bar's button, the stored count and the flag for the gift.
    // The buttons are member pointers, so the table can be static and be applied to whichever bar
    // is current. A name without a row does nothing.
    static const Intro kIntros[] = {
        {BoosterManager::RAINBOW_BUTTON, &BoosterManager::rainBow, "rainbow", CoinManager::PROMOTION_RAINBOW},
        {"PrecisionReticle", &BoosterManager::superAim, "superaim", CoinManager::PROMOTION_SUPERAIM},
        {"BubbleQueue", &BoosterManager::superSwap, "superswap", CoinManager::PROMOTION_SUPERSWAP},
        {"DragonBubble", &BoosterManager::dragonBubble, "dragonegg", CoinManager::PROMOTION_DRAGONEGG},
    };
    for (const Intro& intro : kIntros)
        if (sui == intro.sui) SetBoosterProperties((bar->*intro.button).get(), intro.key, intro.flag);
}

// Points the arrow at the button and gives one free booster the first time. With a stored count of
// 2 and flag 0, it saves count 3 and flag 1; on the next call flag 1 ends the method before the
// gift. The position is set before that check, so the arrow finds the button even when the gift
// was given earlier.
void TutorialController::SetBoosterProperties(GameObject* obj, const std::string& keyitem, const std::string& promotion) {
    const int count = Settings::GetInt(keyitem, 0);
    const int flag = Settings::GetInt(promotion, 0);
    // The buttons stand on the screen canvas; the arrow points from the world.
    if (obj) {
        ScreenSpace::LayOut(*obj);
        arrowPos = ScreenSpace::WorldPoint(*obj);
    }
    if (flag != 0) return;
    Settings::SetInt(promotion, 1);
    Settings::SetInt(keyitem, count + 1);
    // Saved at once: a gift must not come back after a crash, nor be lost.
    Settings::Save();
    if (obj) BoosterManager::UpdateBoosterItem(obj, count + 1);
    if (BoosterManager* bar = booster.get()) bar->LoadBooster2();
}

// Raises the flag or count that the matching wait routine watches. The click methods leave the
// pause button as it is; the others switch it off until Hide.
void TutorialController::ArmWait(DismissMethod method) {
    switch (method) {
        case DismissMethod::afterFiveSecond:
            isWaitingTime = true;
            SetPause(false);
            break;
        case DismissMethod::afterClick:
        case DismissMethod::eitherFiveSecondOrClick: isWaitingClick = true; break;
        case DismissMethod::swapClick:
            isWaitingSwap = true;
            SetPause(false);
            break;
        case DismissMethod::laternToFill:
            setFillLantern(ItemShowing);
            SetPause(false);
            break;
        case DismissMethod::buySomething:
            isWaitingCoin = true;
            SetPause(false);
            break;
    }
}

// Counts the lanterns the step names: bomb and snake together make 2. With none ticked the count
// stays 0, and WaitToFillLantern has nothing to wait for.
void TutorialController::setFillLantern(const TutorialItem& itemShowing) {
    for (const bool fill : {itemShowing.fillBomb, itemShowing.fillFirework, itemShowing.fillHorz, itemShowing.fillSnake})
        if (fill) FillLantern += 1;
}

void TutorialController::FillAtOnce(const TutorialItem& item) {
    GameplayController* play = _gamePlayController.get();
    if (!play) return;
    const std::pair<bool, int> fills[] = {{item.fillHorz, BubbleId::Blue},
                                          {item.fillBomb, BubbleId::Red},
                                          {item.fillFirework, BubbleId::Yellow},
                                          {item.fillSnake, BubbleId::Green}};
    for (const auto& [fill, colour] : fills)
        if (fill) play->UpdateBottleStatus(colour, true);
}

void TutorialController::ShowHelp(const TutorialItem& item) {
    GameObject* help = helpContent.get();
    if (!help) return;
    help->SetActive(true);
    if (Text* t = txt.get()) t->text = BubblePrefabManager::GetTutorialText(item.text);
    // Takes x and y from the list but keeps the bubble's own z; the anchors may then shift the
    // point to suit the screen.
    const Vector3 listed{item.xloc, item.yloc, help->transform().position().z};
    help->transform().SetPosition(anchors ? anchors->HelpPoint(listed) : listed);
    CreateTutorialArrow(item);
    // LockGamePlay goes on to HideTutorial only when this is set. Without a bubble object the
    // method has returned above, so no dismissal starts.
    isShowingHelp = true;
}

void TutorialController::ShowCard(const TutorialItem& item, int index) {
    // An index past the end of TutorialIcon leaves the picture as it was, while text and card
    // still show.
    if (Image* picture = tutorialSprite.get())
        if (index < static_cast<int>(TutorialIcon.size())) picture->SetSpriteName(TutorialIcon[static_cast<size_t>(index)]);
    if (Text* t = tutorialText.get()) t->text = BubblePrefabManager::GetTutorialText(item.text);
    if (GameObject* card = tutorial.get()) card->SetActive(true);
    StartRoutine(ShowCat(), "ShowCat");
    isShowingHelp = true;
    CreateTutorialArrow(item);
}

Routine TutorialController::ShowCat() {
    co_await Wait(CAT_DELAY);
    if (GameObject* cat = Cat()) cat->SetActive(true);
}

// Copies go beside the bubble, under its parent, where Hide looks for them. A null bubble gives
// them a null parent.
void TutorialController::CreateTutorialArrow(const TutorialItem& item) {
    GameObject* help = helpContent.get();
    Transform* parent = help ? help->transform().parent() : nullptr;
    TutorialArrows::Create(item, arrow.get(), parent, arrowPos, anchors.get());
}

// Blocks shooting for 0.8 seconds, then releases it and arms the dismissal if something is
// showing.
Routine TutorialController::LockGamePlay() {
    GameplayController* play = _gamePlayController.get();
    if (play) play->isShooting = true;
    co_await Wait(LOCK_TIME);
    // Fetched again because the play may have gone during the wait.
    if ((play = _gamePlayController.get())) play->isShooting = false;
    if (isShowingHelp) HideTutorial(ItemShowing);
}

void TutorialController::HideTutorial(TutorialItem item) {
    isShowingHelp = false;
    // Reset before any routine starts: a result left from the last step would make Hide clear this
    // one straight away.
    waitDone = NOT_DONE;
    switch (item.dismissMethod) {
        case DismissMethod::afterFiveSecond: StartRoutine(WaitToFinishTime(), "WaitToFinishTime"); break;
        // Both routines run side by side, and whichever finishes first dismisses the step.
        case DismissMethod::eitherFiveSecondOrClick:
            StartRoutine(WaitToFinishTime(), "WaitToFinishTime");
            StartRoutine(WaitToClick(), "WaitToClick");
            break;
        case DismissMethod::afterClick: StartRoutine(WaitToClick(), "WaitToClick"); break;
        case DismissMethod::swapClick: StartRoutine(WaitToSwap(), "WaitToSwap"); break;
        case DismissMethod::laternToFill: StartRoutine(WaitToFillLantern(), "WaitToFillLantern"); break;
        case DismissMethod::buySomething: StartRoutine(WaitToCoinTutorial(), "WaitToCoinTutorial"); break;
    }
    StartRoutine(Hide(std::move(item)), "Hide");
}

Routine TutorialController::WaitToFinishTime() {
    co_await Wait(FINISH_TIME);
    // The first result stands. If a click comes at 5.8 seconds and a card takes 0.5 to hide, this
    // timer still ends at 6.0 and must not replace DONE_CLICK.
    if (waitDone == NOT_DONE) waitDone = DONE_TIME;
    isWaitingTime = false;
}

// Waits for the flag to go down rather than for a click as such, so one lowered during the lock
// counts as well.
Routine TutorialController::WaitToClick() {
    const std::function<bool()> done = [this] { return !isWaitingClick; };
    co_await WaitUntil(done);
    if (waitDone == NOT_DONE) waitDone = DONE_CLICK;
}

Routine TutorialController::WaitToSwap() {
    const std::function<bool()> done = [this] { return !isWaitingSwap; };
    co_await WaitUntil(done);
    if (waitDone == NOT_DONE) waitDone = DONE_SWAP;
}

Routine TutorialController::WaitToFillLantern() {
    // Tests for zero or less, so a count that drops past zero still ends the wait.
    const std::function<bool()> done = [this] { return FillLantern <= 0; };
    co_await WaitUntil(done);
    if (waitDone == NOT_DONE) waitDone = DONE_LANTERN;
}

Routine TutorialController::WaitToCoinTutorial() {
    const std::function<bool()> done = [this] { return !isWaitingCoin; };
    co_await WaitUntil(done);
    if (waitDone == NOT_DONE) waitDone = DONE_COIN;
}

// The item is taken by value because the routine outlives its caller; a reference could dangle
// after the first wait.
Routine TutorialController::Hide(TutorialItem item) {
    const std::function<bool()> done = [this] { return waitDone != NOT_DONE; };
    co_await WaitUntil(done);
    if (!item.useArtPrefab.empty()) {
        if (GameObject* card = tutorial.get())
            if (Animator* player = card->GetComponent<Animator>()) player->Play(CARD_HIDE_STATE);
        if (GameObject* cat = Cat()) cat->SetActive(false);
        // The card stays active while its closing animation plays, then goes together with the
        // arrow.
        co_await Wait(CARD_HIDE_TIME);
        if (GameObject* a = arrow.get()) a->SetActive(false);
        if (GameObject* card = tutorial.get()) card->SetActive(false);
    } else {
        GameObject* help = helpContent.get();
        // Removes the parent's children from index 2 up, which is where the arrow copies were
        // added, and keeps the first two. Counting down keeps the remaining indexes right even if
        // a child leaves the list at once.
        if (Transform* parent = help ? help->transform().parent() : nullptr)
            for (int i = parent->childCount() - 1; i >= 2; --i) GameObject::Destroy(parent->GetChild(i)->gameObject());
        if (help) help->SetActive(false);
        if (GameObject* a = arrow.get()) a->SetActive(false);
    }
    isWaitingClick = false;
    isWaitingTime = false;
    // Gives back the pause button that ArmWait may have switched off. It has to come before
    // StopAllRoutines, which also ends a timer or click wait that lost the race.
    SetPause(true);
    StopAllRoutines();  // this routine too: nothing may follow
}

void TutorialController::SetPause(bool interactable) {
    if (Button* pause = PauseButton.get()) pause->SetInteractable(interactable);
}
