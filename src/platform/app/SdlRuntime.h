#pragma once
#include <string>

/// SDL for the length of a run: video, events and timers, then the sound device (silent when
/// there is none). Headless runs get the dummy video and audio drivers unless the environment
/// names others. Closes everything in the right order: sound before SDL_Quit.
class SdlRuntime {
public:
    SdlRuntime() = default;
    ~SdlRuntime();
    SdlRuntime(const SdlRuntime&) = delete;
    SdlRuntime& operator=(const SdlRuntime&) = delete;

    /// Starts SDL; false with a one-line reason (no display, or SDL refused to start).
    bool Start(bool headless, std::string& error);

    /// The message printed when a window is wanted but there is no display to show it on.
    static const char* NoDisplayMessage();

private:
    bool m_started = false;

    /// True when a desktop session can be reached (or a driver is named explicitly), checked
    /// before SDL tries, since its fallbacks print their own errors and then draw to nowhere.
    static bool DisplayAvailable();
    /// Names the video driver of the one desktop session the environment points at, if only one.
    static void PreferTheSessionsDriver();
    /// True when SDL fell back to a driver that shows nothing although a window was wanted.
    static bool InvisibleDriverChosen();
};
