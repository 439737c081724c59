#pragma once
#include <string>

/// What the game may ask of the running program: to end it. The app loop reads the request
/// after each logic frame, so the frame that asked still completes (and is the one captured).
class Application {
public:
    /// Ends the program after the current frame.
    static void Quit() { s_quitRequested = true; }
    /// Ends the program after the current frame as a failure: the run exits with that code
    /// and prints the reason (for example when a headless job could not be done).
    static void Fail(int exitCode, std::string reason) {
        s_quitRequested = true;
        s_failure = exitCode;
        s_failureReason = std::move(reason);
    }
    /// True once Quit or Fail was called (until Reset).
    static bool quitRequested() { return s_quitRequested; }
    /// The code given to Fail, or 0.
    static int failure() { return s_failure; }
    /// The reason given to Fail, or empty.
    static const std::string& failureReason() { return s_failureReason; }
    /// Forgets a quit request (a new run or test).
    static void Reset() {
        s_quitRequested = false;
        s_failure = 0;
        s_failureReason.clear();
    }

private:
    static inline bool s_quitRequested = false;
    static inline int s_failure = 0;
    static inline std::string s_failureReason;
};
