#pragma once
#include <vector>

#include "level/TutorialAppear.h"
#include "level/TutorialItem.h"
#include "platform/core/Component.h"

/// What the play asks of the tutorial: its waits, which hold back taps and shots, and its
/// entry. `TutorialController` implements it; without one no tutorial shows.
class ITutorialController : public Component {
public:
    bool isWaitingClick = false;
    bool isWaitingSwap = false;
    bool isWaitingCoin = false;
    /// A timed step is on and its time has not run out.
    bool isWaitingTime = false;
    /// Lantern uses the tutorial still expects.
    int FillLantern = 0;

    /// While the tutorial waits for anything, the pause would leave the player stuck behind it.
    bool HoldsPause() const {
        return isWaitingClick || isWaitingTime || isWaitingSwap || isWaitingCoin || FillLantern > 0;
    }

    /// Takes the tutorial list loaded at program start.
    virtual void SetTutorialList(const std::vector<TutorialItem>& /*items*/) {}
    /// Shows every step of that level for that moment.
    virtual void ShowTutorial(int /*level*/, TutorialAppear /*value*/) {}
};
