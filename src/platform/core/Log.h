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
    /// A value from an outside file as a log line quotes it: its first `length` characters, then
    /// "..." when there was more, so that a hostile file cannot flood the log.
    static std::string Excerpt(const std::string& value, size_t length = 40);

private:
    static void Write(Level level, const std::string& text);
};
