#pragma once
#include <algorithm>
#include <cmath>

/// Small numeric helpers with the meanings game code is used to.
struct Mathf {
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;

    static constexpr float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
    static constexpr float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
    /// Linear interpolation with the factor clamped to 0..1.
    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    /// Rises from 0 to length while t goes 0..length, then falls back to 0 by 2 x length, and repeats.
    static float PingPong(float t, float length) {
        if (length <= 0) return 0;
        const float m = std::fmod(std::fabs(t), length * 2);
        return length - std::fabs(m - length);
    }
    static float Repeat(float t, float length) {
        return length <= 0 ? 0 : t - std::floor(t / length) * length;
    }
    static constexpr float SmoothStep01(float t) { return t * t * (3 - 2 * t); }
};
