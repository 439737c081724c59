#pragma once
#include "gameplay/PlayUnit.h"
#include "platform/core/Routine.h"

class ShotInput;
class SupplyQueue;

/// The win and loss decisions and the victory and defeat sequences that store the level's
/// progress and open the end menus. It alone writes the end state: the coins shown at the end
/// and the streak of wins before the rate menu.
class EndSequences : private PlayUnit {
public:
    /// Wins since the rate menu was last offered (`WinStreak`).
    static inline int s_winStreak = 0;

    EndSequences(IPlayControl& play, const GameplaySceneRefs& scene, BoardHost& host, SupplyQueue& supply,
                 ShotInput& input)
        : PlayUnit(play, scene, host), m_supply(supply), m_input(input) {}

    void AnnounceVictory();
    void AnnounceDefeated();
    bool HasAnyChance() const;
    Routine StartVictorySequence();
    /// `adShown`: an ad has just been shown (by the rate menu's close), so none opens it.
    Routine ShowWinMenuSequence(int star, int bonusCoin, bool adShown = false);
    Routine StartDefeatSequence();
    Routine ShowLoseMenuSequence();
    /// Starts the lose-menu sequence, once per defeat.
    void ShowLoseMenu();
    Routine Appear10MoveLeftPopup();

    /// Stores the result of a won level; returns the stars earned.
    int StoreVictory();
    /// Keeps the endless play's score as its last and, when better, as the best (stored).
    void StoreEndlessScore();

    /// The coin balance the end menus show (`coinNum`).
    const int& CoinNum() const { return m_coinNum; }
    /// True once a won play has stored all it earns: the progress and the win menu's coins.
    bool VictoryStored() const { return m_victoryStored; }
    /// True once a lost endless play has stored its score.
    bool EndlessScoreStored() const { return m_endlessStored; }

private:
    SupplyQueue& m_supply;
    ShotInput& m_input;
    int m_coinNum = 0;
    bool m_victoryStored = false;
    bool m_endlessStored = false;
    bool m_loseMenuStarted = false;

    void ClearShotsAndSlots(bool backToQueue);
    Routine DropBoardAndShootUpBonus();
    void SetPauseInteractable(bool interactable);
};
