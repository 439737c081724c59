#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/anim/AnimClip.h"

enum class AnimParamType { Bool, Integer, Trigger };

/// A parameter an animator holds; bools and triggers are stored as 0/1.
struct AnimParam {
    AnimParamType type = AnimParamType::Bool;
    int defaultValue = 0;
};

/// Moves to `to` when `param` is set to `equals` (any value for a trigger) while the current
/// state is `from` ("" = any state).
struct AnimTransition {
    std::string param;
    int equals = 1;
    std::string from;
    std::string to;
};

/// The parsed content of one controller file: its states (clips), parameters and transitions.
class AnimatorController {
public:
    /// The controller's name (file name without folder and extension).
    std::string name;
    /// Path of the file it came from, for messages.
    std::string file;
    std::string defaultState;
    std::unordered_map<std::string, AnimParam> params;
    /// In file order; the first one that applies wins.
    std::vector<AnimTransition> transitions;
    std::unordered_map<std::string, AnimClip> states;

    /// The state of that name, or null.
    const AnimClip* FindState(const std::string& stateName) const {
        auto it = states.find(stateName);
        return it == states.end() ? nullptr : &it->second;
    }
};
