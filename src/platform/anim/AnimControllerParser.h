#pragma once
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/anim/AnimatorController.h"

/// Builds a controller from its file's JSON. Every problem is logged with the file and the
/// state, transition or track at fault; whatever is sound still loads.
class AnimControllerParser {
public:
    /// Null (with an error logged) when the document is not a controller at all.
    static std::shared_ptr<AnimatorController> Parse(const nlohmann::json& root, const std::string& file,
                                                     const std::string& name);

private:
    static void ParseParams(const nlohmann::json& root, AnimatorController& c);
    static void ParseTransitions(const nlohmann::json& root, AnimatorController& c);
    static bool ParseTransition(const nlohmann::json& j, const AnimatorController& c, const std::string& where,
                                AnimTransition& out);
    static void ParseStates(const nlohmann::json& states, AnimatorController& c);
    /// Clears references to states that do not exist, so playback never chases them.
    static void CheckReferences(AnimatorController& c);
};
