/*
 * Opens and closes a popup together with the dim behind it. Open acts at once; Close starts the
 * hide clip and leaves the switching off to a delayed call on the owner, 0.55 later.
 */
#include "scenes/game/GameSceneModal.h"

#include <utility>

#include "board/SoundCues.h"
#include "gameplay/GameplayController.h"
#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "scenes/popups/PopupFrame.h"

namespace {

// Does nothing for a null object or one without an Animator, so callers needn't check either.
void PlayState(GameObject* obj, const char* state) {
    if (Animator* a = obj ? obj->GetComponent<Animator>() : nullptr) a->Play(state);
}

}  // namespace

void GameSceneModal::Open(GameObject* popup, GameObject* background) {
    SoundCues::Play(SoundCue::PopupApprear);
    if (background) background->SetActive(true);
    if (!popup) return;
    popup->SetActive(true);
    PlayState(popup, PopupFrame::kOpenState);
}

// The delayed call holds references, not raw pointers, and looks each object up again, because
// either may be gone by then. `then` runs last, after the dim is off: a follow-up that opens
// another popup over the same dim would otherwise have it switched off again. It runs even when
// both objects are gone, and an empty one is skipped.
void GameSceneModal::Close(Component& owner, ObjectRef popup, ObjectRef background, std::function<void()> then,
                           const char* name) {
    SoundCues::Play(SoundCue::ReleaseButton);
    PlayState(popup.get(), PopupFrame::kHideState);
    owner.Invoke(
        [popup, background, then = std::move(then)] {
            if (GameObject* shown = popup.get()) shown->SetActive(false);
            if (GameObject* back = background.get()) back->SetActive(false);
            if (then) then();
        },
        POPUP_DELAY_TIME, name);
}
