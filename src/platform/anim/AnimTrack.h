#pragma once
#include <array>
#include <string>
#include <vector>

/// What a track drives on its target object.
enum class AnimProp { Position, Rotation, Scale, Color, Alpha, Sprite, Active };

/// How a key is reached from the key before it.
enum class AnimInterp { Linear, Ease, Step };

/// One sampled value: numbers for the numeric properties (position and scale use 2, rotation and
/// alpha 1, color 4, active 1 as 0/1), the name for sprite tracks.
struct AnimValue {
    std::array<float, 4> v{0, 0, 0, 0};
    std::string text;
};

struct AnimKey {
    float time = 0;
    AnimValue value;
    AnimInterp interp = AnimInterp::Linear;
};

/// The keys of one property of one object of an animated tree, ordered by time.
class AnimTrack {
public:
    /// Child path below the animated object ("" = the object itself).
    std::string path;
    AnimProp prop = AnimProp::Position;
    std::vector<AnimKey> keys;

    /// The value at `time` seconds: the first key's value before it, the last key's after it;
    /// between keys as the later key's interpolation says (sprite and active always step).
    /// A track without keys gives a zero value.
    AnimValue Sample(float time) const;
    /// The numbers of Sample(time), without copying a sprite name.
    std::array<float, 4> SampleNumbers(float time) const;
    /// The key value in force at `time`: the last key at or before it (the first before them
    /// all); what the stepping properties show, and the name Sample gives.
    const AnimValue& HeldValue(float time) const;
    /// Time of the last key (0 without keys).
    float EndTime() const;

    /// Number of floats a key of that property carries.
    static int ComponentCount(AnimProp prop);
    /// True for the properties that jump from key to key instead of blending.
    static bool IsDiscrete(AnimProp prop) { return prop == AnimProp::Sprite || prop == AnimProp::Active; }
    /// The name used in data files ("position", "rotation", ...).
    static const char* PropName(AnimProp prop);
    /// Parses a data-file name; false when unknown.
    static bool ParseProp(const std::string& name, AnimProp& out);

private:
    std::vector<AnimKey>::const_iterator LaterKey(float time) const;
};
