#pragma once
#include <cstddef>
#include <string>

/// Values from outside files as a log line shows them: a hostile file can hold an attribute of
/// megabytes, and one line quoting it whole would bury the log.
class LogText {
public:
    /// Characters of a value that a log line keeps.
    static constexpr size_t PREFIX = 40;
    /// Characters of a library's error message that a log line keeps: its own words take some 60,
    /// and the token it quotes comes from the file.
    static constexpr size_t MESSAGE = 100;

    /// The text itself when short; else its first `prefix` characters followed by "...".
    static std::string Cut(const std::string& text, size_t prefix = PREFIX);
    /// Cut, between double quotes.
    static std::string Quoted(const std::string& text);
};
