/*
 * Turns one JSON state into an AnimClip, keeping as much as it can. Parse gives up only when the
 * state is no object; otherwise a bad track, key or event is reported through AnimJson::Fail and
 * left out while the rest is kept. Tracks and events are read first, since SettleLength works out
 * the clip's duration from what survived. The `where` text grows on the way down, so a message
 * names file, state, track and key.
 */
#include "platform/anim/AnimClipParser.h"

#include <algorithm>

#include "platform/anim/AnimJson.h"
#include "platform/core/Log.h"
#include "platform/core/LogValue.h"

using nlohmann::json;

namespace {
std::string MaxSecondsText() { return std::to_string(static_cast<int>(AnimJson::kMaxSeconds)); }
}  // namespace

bool AnimClipParser::Parse(const std::string& stateName, const json& j, const std::string& file,
                           AnimClip& out) {
    const std::string where = file + ": state '" + LogValue::Short(stateName) + "'";
    // Checked before `out` is reset, so a refused state leaves the caller's clip as it was.
    if (!j.is_object()) {
        AnimJson::Fail(where, "a state must be an object");
        return false;
    }
    out = AnimClip{};
    out.name = stateName;
    // A bad 'loop' or 'next' is reported but does not cost the state its tracks and events.
    if (!AnimJson::ReadBoolMember(j, "loop", out.loop)) AnimJson::Fail(where, "'loop' must be true or false");
    if (!AnimJson::ReadString(j, "next", out.next)) AnimJson::Fail(where, "'next' must be a state name");
    ParseTracks(j, where, out);
    ParseEvents(j, where, out);
    // Has to come last: it needs the accepted tracks and the events in time order.
    SettleLength(j, where, out);
    return true;
}

void AnimClipParser::ParseTracks(const json& j, const std::string& where, AnimClip& out) {
    const json* tracks = AnimJson::Member(j, "tracks");
    if (!tracks) return;
    if (!tracks->is_array()) {
        AnimJson::Fail(where, "'tracks' must be a list");
        return;
    }
    for (size_t i = 0; i < tracks->size(); ++i) {
        AnimTrack track;
        // The index is the position in the file, which may differ from the one in out.tracks once
        // a track has been dropped.
        if (ParseTrack((*tracks)[i], where + " tracks[" + std::to_string(i) + "]", track))
            out.tracks.push_back(std::move(track));
    }
}

bool AnimClipParser::ParseTrack(const json& j, const std::string& where, AnimTrack& out) {
    std::string propName;
    if (!j.is_object() || !AnimJson::ReadString(j, "path", out.path) ||
        !AnimJson::ReadString(j, "prop", propName)) {
        AnimJson::Fail(where, "a track must be an object with a string 'path' and 'prop'");
        return false;
    }
    const std::string named = where + " ('" + LogValue::Short(out.path) + "' " + LogValue::Short(propName) + ")";
    // The property must be known before the keys are read, because it decides which values
    // ParseKey accepts.
    if (!AnimTrack::ParseProp(propName, out.prop)) {
        AnimJson::Fail(named, "unknown prop '" + LogValue::Short(propName) +
                                  "' (position, rotation, scale, color, alpha, sprite or active)");
        return false;
    }
    const json* keys = AnimJson::Member(j, "keys");
    if (!keys || !keys->is_array()) {
        AnimJson::Fail(named, "'keys' must be a list");
        return false;
    }
    for (size_t i = 0; i < keys->size(); ++i) {
        AnimKey key;
        if (!ParseKey((*keys)[i], out.prop, named + " keys[" + std::to_string(i) + "]", key)) continue;
        // Compared with the last key kept, not the last one read: times 0, 2, 1, 3 keep 0, 2 and
        // 3. Equal times are allowed.
        if (!out.keys.empty() && key.time < out.keys.back().time) {
            AnimJson::Fail(named + " keys[" + std::to_string(i) + "]", "key times must not go back");
            continue;
        }
        out.keys.push_back(std::move(key));
    }
    if (out.keys.empty()) AnimJson::Fail(named, "the track has no usable key");
    return !out.keys.empty();
}

bool AnimClipParser::ParseKey(const json& j, AnimProp prop, const std::string& where, AnimKey& out) {
    if (!j.is_array() || j.size() < 2 || j.size() > 3) {
        AnimJson::Fail(where, "a key must be [time, value] or [time, value, interpolation]");
        return false;
    }
    if (!AnimJson::ReadSeconds(j[0], out.time)) {
        AnimJson::Fail(where, "the key time must be a number of seconds from 0 to " + MaxSecondsText());
        return false;
    }
    if (!ParseValue(j[1], prop, out.value)) {
        AnimJson::Fail(where, std::string("bad value for ") + AnimTrack::PropName(prop) + ": " + AnimJson::Quote(j[1]));
        return false;
    }
    // A key of two elements keeps the interpolation that AnimKey starts with.
    if (j.size() < 3) return true;
    // Anything but a string becomes "", which matches no name below and so ends in the refusal.
    const std::string interp = j[2].is_string() ? j[2].get<std::string>() : "";
    if (interp == "linear") out.interp = AnimInterp::Linear;
    else if (interp == "ease") out.interp = AnimInterp::Ease;
    else if (interp == "step") out.interp = AnimInterp::Step;
    else {
        AnimJson::Fail(where, "interpolation must be \"linear\", \"ease\" or \"step\", not " + AnimJson::Quote(j[2]));
        return false;
    }
    return true;
}

// Fills only the part of the value that the property uses: the leading numbers of `v`, or `text`
// for a sprite.
bool AnimClipParser::ParseValue(const json& j, AnimProp prop, AnimValue& out) {
    float* v = out.v.data();
    switch (prop) {
        case AnimProp::Position: return AnimJson::ReadFloats(j, 2, v);
        case AnimProp::Scale:
            // A single number scales both axes alike.
            if (!AnimJson::ReadFloat(j, v[0])) return AnimJson::ReadFloats(j, 2, v);
            v[1] = v[0];
            return true;
        case AnimProp::Rotation:
        case AnimProp::Alpha: return AnimJson::ReadFloat(j, v[0]);
        case AnimProp::Color:
            // Set before reading, so a colour of three numbers is opaque: [1, 0, 0] becomes 1, 0,
            // 0, 1.
            v[3] = 1;
            return AnimJson::ReadFloats(j, 4, v) || AnimJson::ReadFloats(j, 3, v);
        case AnimProp::Sprite:
            if (!j.is_string()) return false;
            out.text = j.get<std::string>();
            return true;
        case AnimProp::Active:
            if (j.is_boolean()) {
                v[0] = j.get<bool>() ? 1.0f : 0.0f;
                return true;
            }
            // Besides true and false, the integers 0 and 1 are accepted; 2 and 1.0 are not.
            return j.is_number_integer() && (j == 0 || j == 1) && AnimJson::ReadFloat(j, v[0]);
    }
    return false;
}

void AnimClipParser::ParseEvents(const json& j, const std::string& where, AnimClip& out) {
    const json* events = AnimJson::Member(j, "events");
    if (!events) return;
    if (!events->is_array()) {
        AnimJson::Fail(where, "'events' must be a list");
        return;
    }
    for (size_t i = 0; i < events->size(); ++i) {
        const json& e = (*events)[i];
        AnimEvent event;
        const json* time = AnimJson::Member(e, "time");
        // The presence of the name is tested by itself, so an event lacking one is refused
        // whatever ReadString makes of a missing member.
        if (!time || !AnimJson::ReadSeconds(*time, event.time) || !AnimJson::Member(e, "name") ||
            !AnimJson::ReadString(e, "name", event.name)) {
            AnimJson::Fail(where + " events[" + std::to_string(i) + "]",
                           "an event must be {\"time\": seconds, \"name\": text}");
            continue;
        }
        out.events.push_back(std::move(event));
    }
    // Events may stand in any order in the file. The stable sort keeps file order among equal
    // times, and SettleLength relies on the last element being the latest.
    std::stable_sort(out.events.begin(), out.events.end(),
                     [](const AnimEvent& a, const AnimEvent& b) { return a.time < b.time; });
}

void AnimClipParser::SettleLength(const json& j, const std::string& where, AnimClip& out) {
    // Latest moment that any track or event reaches: tracks ending at 0.5 and 0.8 with an event at
    // 1.2 give 1.2.
    float contentEnd = 0;
    for (const AnimTrack& t : out.tracks) contentEnd = std::max(contentEnd, t.EndTime());
    if (!out.events.empty()) contentEnd = std::max(contentEnd, out.events.back().time);
    // Negative means that no usable length was given; 0 cannot serve as the mark because it is a
    // valid length.
    float length = -1;
    const json* lengthJ = AnimJson::Member(j, "length");
    if (lengthJ && !AnimJson::ReadSeconds(*lengthJ, length)) {
        AnimJson::Fail(where, "'length' must be a number of seconds from 0 to " + MaxSecondsText());
        // Restores the mark whatever the failed read left behind, so the clip falls back to the
        // end of its content.
        length = -1;
    }
    // Without a length the clip lasts until its last key or event.
    out.length = length >= 0 ? length : contentEnd;
    // Shorter cycles than this would cost the player more turns per frame than they show.
    constexpr float kMinLoopSeconds = 0.001f;
    // A looping state without length, tracks or events also lands here, as its length is then 0.
    if (out.loop && out.length < kMinLoopSeconds) {
        AnimJson::Fail(where, "a looping state needs a length of at least 0.001 s; it plays once");
        out.loop = false;
    }
}
