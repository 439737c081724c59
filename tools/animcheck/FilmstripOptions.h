#pragma once
#include <string>
#include <vector>

/// What to draw: one row per state of a controller, one column per moment of it.
struct FilmstripOptions {
    std::string controller;
    std::string outPath;
    std::vector<std::string> states;
    /// Build the rig of the controller's name and play its states as skeletal animations.
    bool rig = false;
    /// Child paths of the template for an animator ("Body", "Body/Glow").
    std::vector<std::string> children;
    std::string rootSprite;
    /// A rig part to switch off after building (one look of a two-look rig).
    std::string hidePart;
    int columns = 8;
    float step = 0.1f;
    /// World units between neighbouring cells.
    float spacing = 1.6f;
    float scale = 1;
    /// Height of the object's origin in its cell, as a fraction from the bottom.
    float baseline = 0.15f;

    /// Reads `animcheck <controller> <out.png> [options] <state>...`; false with a reason.
    static bool Parse(int argc, char** argv, FilmstripOptions& out, std::string& error);
    static const char* Usage();

private:
    bool SetOption(const std::string& option, const std::string& value, std::string& error);
    bool SetNumber(const std::string& option, float value);
};
