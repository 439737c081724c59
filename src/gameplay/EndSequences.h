#pragma once
#include "platform/core/Routine.h"

class GameplayController;

/// The star bar, the win and loss decisions and the victory and defeat sequences that store
/// the level's progress and open the end menus.
class EndSequences {
public:
    explicit EndSequences(GameplayController& owner) : c(owner) {}
    EndSequences(const EndSequences&) = delete;
    EndSequences& operator=(const EndSequences&) = delete;

    Routine StarBarProcess();
    Routine ShowStarBar(int starInd);
    void AnnounceVictory();
    void AnnounceDefeated();
    bool HasAnyChance() const;
    Routine StartVictorySequence();
    Routine ShowWinMenuSequence(int star, int bonusCoin);
    Routine StartDefeatSequence();
    Routine ShowLoseMenuSequence();
    void ShowLoseMenu();
    Routine Appear10MoveLeftPopup();

    /// Stores the result of a won level; returns the stars earned.
    int StoreVictory();

private:
    GameplayController& c;

    void ClearShotsAndSlots(bool backToQueue);
    Routine DropBoardAndShootUpBonus();
    void SetPauseInteractable(bool interactable);
};
