#pragma once

class IGameSceneController;

/// The offer of ten extra bubbles for coins when the supply runs out. The game scene shows it
/// and the player answers it there: Buy or Decline. Buying needs the price in the stored coin
/// balance; without enough coins, or without a scene that can show it, the offer closes as soon
/// as it opens.
class ExtraBubbleOffer {
public:
    /// Price of ten extra bubbles.
    static constexpr int COST_10EXTRA = 40;
    static constexpr int EXTRA_BUBBLES = 10;

    /// Opens the offer and asks the scene to show it; true when it stays open.
    bool Open(IGameSceneController* scene);
    /// Buys: takes the price from the stored balance and adds the bubbles to the play's supply.
    /// False (and the offer closes) when the balance is short.
    bool Buy();
    /// Closes the offer without buying.
    void Decline() { m_open = false; }
    bool isOpen() const { return m_open; }

private:
    bool m_open = false;
};
