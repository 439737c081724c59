#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class GameplayController;
class Text;

/// The game scene's offer of ten extra bubbles when the supply runs out: the extra-bubbles
/// popup over the dimmed play, with the kits still to save, the coin balance and the price.
/// The buy button and the close button (or the back key) answer the play's offer once the
/// popup has closed: bought, play goes on with ten more bubbles; declined, the lose menu comes.
/// It lives on an object that stays on, so its answer is not lost with the switched-off popup.
class GameSceneExtraOffer : public Behaviour<GameSceneExtraOffer> {
public:
    Ref<GameplayController> play;
    ObjectRef popup, PopupBackground;
    Ref<Text> description, price, coins;

    /// Fills the popup's texts and opens it; false without a popup.
    bool Show();
    /// The buy button.
    void Buy() { Answer(true); }
    /// The close button and the back key.
    void Decline() { Answer(false); }
    /// True from Show until the player answers.
    bool IsShown() const { return m_waiting; }

    /// The popup's line about the kits still to save.
    static std::string KitsLine(int kitsLeft);

private:
    bool m_waiting = false;

    void Answer(bool buy);
};
