/*
 * Samples a track's keys at a given time, either blending numbers between two neighbouring keys or
 * holding the earlier one. Times outside the keys are clamped to the first or last key, and a
 * binary search finds the pair in between, so the keys must be sorted by time. One table gives
 * each property its file name and its number of components.
 */
#include "platform/anim/AnimTrack.h"

#include <algorithm>

#include "platform/core/Mathf.h"

namespace {
struct PropInfo {
    AnimProp prop;
    const char* name;
    int components;
};
// The rows must stay in the order of AnimProp, because InfoOf uses the enum value as the index.
constexpr PropInfo kProps[] = {
    {AnimProp::Position, "position", 2}, {AnimProp::Rotation, "rotation", 1},
    {AnimProp::Scale, "scale", 2},       {AnimProp::Color, "color", 4},
    {AnimProp::Alpha, "alpha", 1},       {AnimProp::Sprite, "sprite", 0},
    {AnimProp::Active, "active", 1},
};

const PropInfo& InfoOf(AnimProp prop) { return kProps[static_cast<int>(prop)]; }

// Turns the fraction of the way between two keys into the blend weight: 0 gives the earlier key, 1
// the later.
float Shape(AnimInterp interp, float u) {
    switch (interp) {
        case AnimInterp::Ease: return Mathf::SmoothStep01(u);
        case AnimInterp::Step: return 0;  // holds the earlier key until the later key's time
        case AnimInterp::Linear: break;
    }
    return u;
}
}  // namespace

int AnimTrack::ComponentCount(AnimProp prop) { return InfoOf(prop).components; }
const char* AnimTrack::PropName(AnimProp prop) { return InfoOf(prop).name; }

bool AnimTrack::ParseProp(const std::string& name, AnimProp& out) {
    for (const PropInfo& info : kProps) {
        if (name != info.name) continue;
        out = info.prop;
        return true;
    }
    return false;
}

float AnimTrack::EndTime() const { return keys.empty() ? 0 : keys.back().time; }

AnimValue AnimTrack::Sample(float time) const {
    AnimValue out;
    if (keys.empty()) return out;
    out.text = HeldValue(time).text;
    out.v = SampleNumbers(time);
    return out;
}

// May return end(), so callers deal with times at or past the last key first. Of several keys at
// the same time, the last one ends up just before the result.
std::vector<AnimKey>::const_iterator AnimTrack::LaterKey(float time) const {
    // First key strictly later than `time`; the one before it is at or before `time`.
    return std::upper_bound(keys.begin(), keys.end(), time, [](float t, const AnimKey& k) { return t < k.time; });
}

std::array<float, 4> AnimTrack::SampleNumbers(float time) const {
    if (keys.empty()) return {0, 0, 0, 0};
    // These two exits keep the search between the end keys, where a later key and one before it
    // both exist.
    if (time <= keys.front().time) return keys.front().value.v;
    if (time >= keys.back().time) return keys.back().value.v;
    const auto later = LaterKey(time);
    const AnimKey& b = *later;
    const AnimKey& a = *(later - 1);
    // The later key's setting rules the stretch leading up to it; sprite and active ignore it and
    // always step.
    const AnimInterp interp = IsDiscrete(prop) ? AnimInterp::Step : b.interp;
    const float span = b.time - a.time;
    // With keys at 1 s and 3 s, time 1.5 gives 0.5 / 2 = 0.25. Linear then takes a value going
    // from 10 to 20 to 12.5, while Step stays at 10.
    const float u = Shape(interp, span > 0 ? (time - a.time) / span : 1);
    // Starting from the earlier key leaves the slots a property does not use as that key has them;
    // a sprite, with 0 components, skips the loop entirely.
    std::array<float, 4> out = a.value.v;
    const int components = ComponentCount(prop);
    for (int i = 0; i < components; ++i) {
        const auto idx = static_cast<size_t>(i);
        out[idx] = a.value.v[idx] + (b.value.v[idx] - a.value.v[idx]) * u;
    }
    return out;
}

const AnimValue& AnimTrack::HeldValue(float time) const {
    // Static because a reference to it is returned and must outlive the call.
    static const AnimValue kNone;
    if (keys.empty()) return kNone;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // A key counts from its exact time: with keys at 0, 1 and 2, time 1 finds the key at 2 as the
    // later one and returns the key at 1.
    return (LaterKey(time) - 1)->value;
}
