#pragma once

/// Frame time. Logic always advances exactly 1/60 s per frame; the time scale (0 pauses) applies to
/// deltaTime, time and waits in seconds, not to frame counting.
class Time {
public:
    static constexpr float kFrameSeconds = 1.0f / 60.0f;

    /// Seconds of game time this frame: 1/60 times the time scale.
    static float deltaTime() { return kFrameSeconds * s_timeScale; }
    /// Always 1/60.
    static float unscaledDeltaTime() { return kFrameSeconds; }
    /// Scaled game time since the engine started, in seconds.
    static double time() { return s_time; }
    /// Unscaled time since the engine started, in seconds.
    static double unscaledTime() { return static_cast<double>(s_frameCount) / 60.0; }
    /// Number of frames begun since the engine started.
    static long long frameCount() { return s_frameCount; }
    static float timeScale() { return s_timeScale; }
    /// Sets the time scale; negative values are taken as 0.
    static void SetTimeScale(float scale) { s_timeScale = scale < 0 ? 0 : scale; }

    /// Called by the engine at the start of each frame.
    static void BeginFrame() {
        ++s_frameCount;
        s_time += (1.0 / 60.0) * s_timeScale;
    }
    /// Back to frame 0, time 0, scale 1 (a fresh engine).
    static void Reset() {
        s_frameCount = 0;
        s_time = 0;
        s_timeScale = 1;
    }

private:
    static inline double s_time = 0;
    static inline long long s_frameCount = 0;
    static inline float s_timeScale = 1;
};
