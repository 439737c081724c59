/*
 * Builds a table of sprite name swaps and installs it in the sprite lookup. Awake applies the
 * stored setting once, and Update applies it again only when it differs from m_applied, so the
 * table is not rebuilt every frame.
 */
#include "gameplay/ColourBlindSymbols.h"

#include "platform/render/SpriteLookup.h"
#include "platform/storage/Settings.h"

namespace {
// Every colour a player has to match; the purple that is only drawn shares purple's symbol.
const char* const kColours[] = {"blue", "red", "yellow", "green", "purple", "purple4", "pink"};
// There is no "purple4" here, so no swap is made for an aim dot of that name.
const char* const kDotColours[] = {"blue", "red", "yellow", "green", "purple", "pink"};
}  // namespace

bool ColourBlindSymbols::Enabled() { return Settings::GetInt(kSettingKey, 0) == 1; }

std::unordered_map<std::string, std::string> ColourBlindSymbols::Substitutes(bool on) {
    std::unordered_map<std::string, std::string> swaps;
    if (!on) return swaps;
    // For example, "bubble_red" is looked up as "bubble_red_cb".
    for (const char* colour : kColours) swaps["bubble_" + std::string(colour)] = "bubble_" + std::string(colour) + "_cb";
    for (const char* colour : kDotColours) swaps["aim_dot_" + std::string(colour)] = "aim_dot_" + std::string(colour) + "_cb";
    return swaps;
}

void ColourBlindSymbols::Apply(bool on) { SpriteLookup::SetSubstitutes(Substitutes(on)); }

void ColourBlindSymbols::Awake() {
    m_applied = Enabled();
    Apply(m_applied);
}

void ColourBlindSymbols::Update() {
    const bool wanted = Enabled();
    if (wanted == m_applied) return;
    m_applied = wanted;
    Apply(wanted);
}
