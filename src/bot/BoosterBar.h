#pragma once

class BoosterManager;
class GameObject;
class GameplayController;
struct BotSettings;

/// The booster bar as the bot sees it: the buttons of the play's booster manager, which a tap
/// reaches only while shown and interactable, and the counts the player owns (the stored
/// settings: the bot buys nothing). Items are `Configurations::BoosterItem` values below 7.
class BoosterBar {
public:
    explicit BoosterBar(const GameplayController& play);

    /// The button of the booster that a tap reaches now; null when it is hidden, switched off
    /// or the play has no booster bar.
    GameObject* Button(int item) const;
    /// How many of the booster the player owns.
    static int Owned(int item);
    /// Owned and reachable.
    bool Usable(int item) const;
    /// What spending one is worth in score. The cost model: a booster costs its store price at
    /// the lanterns' rate, `lanternCost` for a lantern fill that sells for 15 coins (8 points a
    /// coin by default: rainbow 160, super swap 80, dragon egg 800), so the bot spends a booster
    /// on a shot as it spends a lantern, when the shot gains more than the coins it took.
    static float Cost(int item, const BotSettings& settings);

private:
    const BoosterManager* m_manager;
};
