#pragma once

/// Decides when logic frames are due on a real clock, so that logic never runs faster than
/// its fixed rate whatever the display's rate. Times are seconds of a monotonic clock that the
/// caller reads; the pacer reads no clock itself.
class FramePacer {
public:
    /// A frame every `period` seconds; at most `maxCatchUp` frames at once after a stall, the
    /// rest of the backlog is dropped (time lost in a stall is not played back in a burst).
    explicit FramePacer(double period = 1.0 / 60.0, int maxCatchUp = 3);

    /// Starts the clock: the first frame is due at `now`.
    void Reset(double now);
    /// The number of frames due at `now` (0 when the next is still ahead), and takes them.
    int TakeDueFrames(double now);
    /// Seconds until the next frame is due; 0 when one is due already.
    double SecondsUntilNext(double now) const;
    /// Seconds between two frames.
    double period() const { return m_period; }

private:
    // Frames a little early count as due, so a 60 Hz vsync's jitter never skips or doubles one.
    static constexpr double kEarlySlack = 0.002;
    double m_period;
    int m_maxCatchUp;
    double m_next = 0;
};
