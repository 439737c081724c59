/*
 * Dresses one map button for a level and carries a tap on it to the play dialog. SetLevel reads
 * the lock and the stars from the progress store and may be called again with another id, as the
 * map's blocks are reused. Select starts the effect and a delay, after which Selected stores the
 * choice and asks the controller for the dialog.
 */
#include "scenes/map/SelectLevel.h"

#include <algorithm>

#include "board/SoundCues.h"
#include "gameplay/LevelProgress.h"
#include "gameplay/ProgressStore.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/map/LevelSelectController.h"

namespace {
constexpr float kSelectDelay = 0.3f;
}

bool SelectLevel::IsUnlocked(int id) {
    return id == 1 || ProgressStore::Shared().GetBool(LevelProgress::UnlockKey(id), false);
}

void SelectLevel::SetLevel(int id) {
    ID = id;
    const bool unlocked = IsUnlocked(id);
    if (Text* name = MapName.get()) {
        name->text = std::to_string(id);
        name->gameObject()->SetActive(unlocked);
    }
    if (Button* button = gameObject()->GetComponent<Button>()) button->SetInteractable(unlocked);
    Image* stars = StarContainer.get();
    if (stars) stars->gameObject()->SetActive(unlocked);
    if (!unlocked) {
        if (Image* picture = icon.get(); picture && !lockedSprite.empty()) picture->SetSpriteName(lockedSprite);
        // A locked level leaves here, so it reports nothing to the star total.
        return;
    }
    // An edited file may hold any number; the picture and the total take it as 0 to 3.
    const int count = std::clamp(ProgressStore::Shared().GetInt(LevelProgress::StarKey(id), 0), 0, 3);
    if (stars) stars->SetSpriteName(starOn[count]);
    LevelSelectController::CountLevelStars(id, count);
}

void SelectLevel::Select() {
    // Both checks come before the sound and the effect, so an ignored tap gives no sign at all.
    if (!LevelSelectController::FinishedSetup || LevelSelectController::PressScrolledMap()) return;
    SoundCues::Play(SoundCue::ReleaseButton);
    if (auto* animator = gameObject()->GetComponent<Animator>()) animator->Play("ButtonEffect111");
    Invoke([this] { Selected(); }, kSelectDelay, "Selected");
}

void SelectLevel::Selected() {
    ProgressStore::Shared().SetInt("LastVisitedLevel", ID);
    ProgressStore::Shared().Flush();
    LevelSelectController::LastVisit = ID;
    LevelSelectController::ShowPlayDialog(ID);
}
