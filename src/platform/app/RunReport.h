#pragma once
#include <string>

/// What a run of the app loop did, and the exit status that follows from it.
struct RunReport {
    static constexpr int kOk = 0;
    static constexpr int kScreenshotFailed = 1;
    static constexpr int kPlaceholdersDrawn = 3;

    long long frames = 0;          // logic frames run
    long long framesRendered = 0;  // frames whose picture was brought up to date
    long long framesUnchanged = 0;  // of those, the ones with nothing to draw again
    int placeholders = 0;          // most placeholder sprites drawn in one frame
    bool screenshotWanted = false;
    bool screenshotWritten = false;
    bool headless = false;

    /// Takes in the outcome of one rendered frame; `changed` is false when no pixel of it had
    /// to be drawn again.
    void AddRenderedFrame(int placeholdersInFrame, bool changed = true);
    /// 0 on success; kScreenshotFailed when a wanted screenshot was not written; headless runs
    /// (the render checks) fail with kPlaceholdersDrawn when a missing sprite was drawn.
    int ExitCode() const;
    /// One line for stdout: "kitrescue: 60 frames, 1 rendered, 0 placeholders", followed by
    /// ", 40 unchanged" when some rendered frames had nothing to draw.
    std::string Summary() const;
    /// The reason for a non-zero exit code as one line for stderr (the game's reason when it
    /// failed the run itself); empty on success.
    std::string Failure(const std::string& screenshotPath) const;
};
