#pragma once
#include <string>
#include <vector>

/// The engine's logger: lines go to stderr and into a buffer that tests can read.
class Log {
public:
    enum class Level { Info, Warning, Error };
    struct Line {
        Level level;
        std::string text;
    };

    /// Logs at info level.
    static void Info(const std::string& text);
    /// Logs at warning level.
    static void Warning(const std::string& text);
    /// Logs at error level.
    static void Error(const std::string& text);
    /// Every line logged since the last Clear (at most the newest 10,000).
    static const std::vector<Line>& Lines();
    /// True when some line contains the text.
    static bool Contains(const std::string& text);
    /// Number of lines at error level since the last Clear.
    static int ErrorCount();
    /// Forgets the captured lines.
    static void Clear();
    /// Stops or restarts echoing to stderr (tests keep their output readable).
    static void SetEcho(bool echo);

    /// While set, the lines this thread logs go into that list instead of the log (null ends
    /// it): the log belongs to the main thread, and a worker's lines are written when its
    /// work is taken, with Replay.
    static void CaptureThisThread(std::vector<Line>* into);
    /// Logs captured lines as if logged now.
    static void Replay(const std::vector<Line>& lines);

private:
    static void Write(Level level, const std::string& text);
};
