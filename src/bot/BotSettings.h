#pragma once
#include <string>

/// How the bot plays: "expert" looks ahead over the loaded and the waiting bubble and rolls
/// out random supply colours; "casual" picks among good shots by chance and aims unsteadily.
struct BotSettings {
    std::string strength = "expert";
    /// Degrees between two aim angles of the sweep.
    float sweepStep = 0.25f;
    /// Expert: how many of the best first shots get a look-ahead, and rollouts per shot.
    int lookAhead = 4;
    int rollouts = 2;
    /// Casual: spread (standard deviation, degrees) of the aim and softmax temperature.
    float aimNoise = 1.2f;
    float temperature = 60;
    int casualChoices = 6;
    /// Lanterns: whether the bot weighs every combination of its full lanterns on a shot (the
    /// casual one only ever thinks of one lantern at a time), and what a lantern spent is worth
    /// in score, so it is kept for a shot that gains more than that.
    bool combineLanterns = true;
    float lanternCost = 120;
    /// Boosters: whether the bot uses those the player owns (never by default, so that a level
    /// is measured without them). It buys none.
    bool useBoosters = false;
    /// Pacing for watching: frames the bot looks at the board before it aims, frames its
    /// finger takes to sweep the aim from straight up to the chosen angle, and frames it holds
    /// the aim before letting go. 0: at once (headless plays).
    int thinkFrames = 0;
    int aimFrames = 0;
    int holdFrames = 0;

    bool Expert() const { return strength != "casual"; }
    /// The settings of a strength name ("expert" or "casual").
    static BotSettings For(const std::string& strength) {
        BotSettings s;
        s.strength = strength;
        s.combineLanterns = s.Expert();
        return s;
    }
    /// The same play paced for a viewer (about a second a shot at 60 frames a second).
    BotSettings Watchable() const {
        BotSettings s = *this;
        s.thinkFrames = 20;
        s.aimFrames = 30;
        s.holdFrames = 12;
        return s;
    }
    /// The strength with the spread and temperature the command line set (negative: unset).
    static BotSettings For(const std::string& strength, float aimNoise, float temperature) {
        BotSettings s = For(strength);
        if (aimNoise >= 0) s.aimNoise = aimNoise;
        if (temperature > 0) s.temperature = temperature;
        return s;
    }
};
