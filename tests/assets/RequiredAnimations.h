#pragma once
#include <string>
#include <vector>

/// One state the game plays by name, with what the code expects of it.
struct RequiredState {
    std::string name;
    /// The code moves on after this many seconds, so the state must be over by then (< 0: no limit).
    float within = -1;
    /// The code plays it looping.
    bool loop = false;
};

/// What the game asks of one controller file.
struct RequiredController {
    std::string name;
    /// The states are skeletal animations of the rig of the same name.
    bool rig = false;
    std::string defaultState;
    /// Parameter name and type ("bool", "int", "trigger").
    std::vector<std::pair<std::string, std::string>> params;
    /// Child paths the object's template must have (templates that are not rigs).
    std::vector<std::string> children;
    std::vector<RequiredState> states;
};

/// Reads assets/anim/required_states.json: the contract between the game's code, which plays
/// these names, and the animation data and templates.
class RequiredAnimations {
public:
    /// Every controller listed; empty (and `error` set) when the file is missing or malformed.
    static std::vector<RequiredController> Load(std::string& error);
    /// The folder of the shipped animation files.
    static std::string Folder();
};
