#pragma once
#include "platform/core/Mathf.h"
#include "platform/core/Vector3.h"

/// The arc tween's position rule: a straight move from start to destination plus a swing
/// toward `manipulate` that peaks at half the duration and vanishes at the end.
struct ArcTween {
    /// Distance below which a move counts as arrived.
    static constexpr float kArriveDistance = 0.05f;

    /// The position t seconds into a move of the given duration (duration > 0).
    static Vector3 Evaluate(Vector3 start, Vector3 destination, Vector3 manipulate, float t, float duration) {
        const Vector3 base = Vector3::Lerp(start, destination, Mathf::Clamp01(t / duration));
        const Vector3 swing = Vector3::Lerp(Vector3{}, manipulate, Mathf::Clamp01(Mathf::PingPong(t, duration / 2)));
        return base + swing;
    }
    /// True while a move has to go on: not arrived and time left.
    static bool Continues(Vector3 position, Vector3 destination, float t, float duration) {
        return Vector3::Distance(position, destination) >= kArriveDistance && t < duration;
    }
};
