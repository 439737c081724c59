#pragma once
#include <string>
#include <vector>

#include "platform/anim/AnimTrack.h"

/// A named moment of a clip; the player reports it when playback passes its time.
struct AnimEvent {
    float time = 0;
    std::string name;
};

/// One state of an animator controller: tracks over `length` seconds, events, and what follows.
struct AnimClip {
    std::string name;
    float length = 0;
    bool loop = false;
    /// The state that follows a non-looping clip once it has ended ("" = hold the last frame).
    std::string next;
    std::vector<AnimTrack> tracks;
    /// Ordered by time.
    std::vector<AnimEvent> events;
};
