#pragma once

/// The offer of ten extra bubbles for coins when the supply runs out. Buying needs the price
/// in the stored coin balance; without enough coins the offer closes as soon as it opens.
class ExtraBubbleOffer {
public:
    /// Price of ten extra bubbles.
    static constexpr int COST_10EXTRA = 40;
    static constexpr int EXTRA_BUBBLES = 10;

    /// Opens the offer; true when it stays open (the player can afford it).
    bool Open();
    /// Buys: takes the price from the stored balance and adds the bubbles to the play's supply.
    /// False (and the offer closes) when the balance is short.
    bool Buy();
    /// Closes the offer without buying.
    void Decline() { m_open = false; }
    bool isOpen() const { return m_open; }

private:
    bool m_open = false;
};
