#pragma once
#include <string>
#include <unordered_map>

#include "platform/core/Component.h"

/// Draws the coloured bubbles, the supply and the aim guide with their symbol variants (`_cb`)
/// while the player's "ColourBlind" setting is on. The swap is made where sprites are looked up,
/// so every bubble (board, flight, supply, kit bubbles, the guide) follows it and no play code
/// sees a different sprite name. Checks the setting every frame, so switching it in the settings
/// popup during a play changes the board at once.
class ColourBlindSymbols : public Behaviour<ColourBlindSymbols> {
public:
    static constexpr const char* kSettingKey = "ColourBlind";

    /// The player's choice: the stored setting, off unless it holds 1.
    static bool Enabled();
    /// The sprite swaps for symbols on (every colour's bubble and aim dot to its `_cb` twin), or
    /// none when off.
    static std::unordered_map<std::string, std::string> Substitutes(bool on);
    /// Puts the swaps for that choice in force.
    static void Apply(bool on);

    void Awake() override;
    void Update() override;

private:
    bool m_applied = false;
};
