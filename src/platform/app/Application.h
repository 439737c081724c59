#pragma once

/// What the game may ask of the running program: to end it. The app loop reads the request
/// after each logic frame, so the frame that asked still completes (and is the one captured).
class Application {
public:
    /// Ends the program after the current frame.
    static void Quit() { s_quitRequested = true; }
    /// True once Quit was called (until Reset).
    static bool quitRequested() { return s_quitRequested; }
    /// Forgets a quit request (a new run or test).
    static void Reset() { s_quitRequested = false; }

private:
    static inline bool s_quitRequested = false;
};
