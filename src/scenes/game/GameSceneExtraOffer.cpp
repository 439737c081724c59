/*
 * Fills and opens the extra-bubbles popup, then passes the player's one answer to the controller's
 * extraOffer after the popup has closed.
 */
#include "scenes/game/GameSceneExtraOffer.h"

#include "gameplay/ExtraBubbleOffer.h"
#include "gameplay/GameManager.h"
#include "gameplay/GameplayController.h"
#include "platform/core/GameObject.h"
#include "platform/storage/Settings.h"
#include "platform/ui/Text.h"
#include "scenes/game/GameSceneModal.h"

namespace {

void SetLabel(const Ref<Text>& label, const std::string& text) {
    if (Text* t = label.get()) t->text = text;
}

}  // namespace

// Zero and one both take the singular: 1 gives "1 pet" and "it", 3 gives "3 pets" and "them".
std::string GameSceneExtraOffer::KitsLine(int kitsLeft) {
    const bool one = kitsLeft < 2;
    return "The only " + std::to_string(kitsLeft) + (one ? " pet" : " pets") + " to save\r\nGet 10 bubbles to save " +
           (one ? "it" : "them");
}

bool GameSceneExtraOffer::Show() {
    GameObject* shown = popup.get();
    if (!shown) return false;
    const GameManager* gm = GameManager::currentInstance;
    // Without a game manager the line is built for 0 kits instead of failing.
    SetLabel(description, KitsLine(gm ? gm->targetPanda - gm->result : 0));
    SetLabel(price, "Buy " + std::to_string(ExtraBubbleOffer::COST_10EXTRA));
    SetLabel(coins, std::to_string(Settings::GetInt("coin", 0)));
    GameSceneModal::Open(shown, PopupBackground.get());
    m_waiting = true;
    return true;
}

void GameSceneExtraOffer::Answer(bool buy) {
    if (!m_waiting) return;  // one answer per offer, however often the buttons are pressed
    m_waiting = false;
    // The flag is already down here, so a second press while the popup closes is ignored. The
    // controller is looked up only when the callback runs, as it may be gone by then.
    GameSceneModal::Close(
        *this, popup, PopupBackground,
        [this, buy] {
            GameplayController* c = play.get();
            if (!c) return;
            if (buy) c->extraOffer.Buy();
            else c->extraOffer.Decline();
        },
        "AnswerExtraOffer");
}
