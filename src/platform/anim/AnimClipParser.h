#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "platform/anim/AnimClip.h"

/// Reads one state of a controller file into a clip. Bad tracks, keys and events are logged
/// (naming the file, the state and the track) and left out; the rest of the clip still loads.
class AnimClipParser {
public:
    /// `file` names the source in messages. False when the state is unusable (not an object).
    static bool Parse(const std::string& stateName, const nlohmann::json& j, const std::string& file,
                      AnimClip& out);

private:
    static void ParseTracks(const nlohmann::json& j, const std::string& where, AnimClip& out);
    static bool ParseTrack(const nlohmann::json& j, const std::string& where, AnimTrack& out);
    static bool ParseKey(const nlohmann::json& j, AnimProp prop, const std::string& where, AnimKey& out);
    static bool ParseValue(const nlohmann::json& j, AnimProp prop, AnimValue& out);
    static void ParseEvents(const nlohmann::json& j, const std::string& where, AnimClip& out);
    static void SettleLength(const nlohmann::json& j, const std::string& where, AnimClip& out);
};
