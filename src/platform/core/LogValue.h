#pragma once
#include <cstddef>
#include <string>

/// Outside values quoted in log lines: a file can hold megabytes in one attribute, and a log
/// line must stay one readable line.
class LogValue {
public:
    static constexpr size_t kMaxChars = 40;
    /// Characters of a library's error message that a log line keeps: its own words take some 60,
    /// and the token it quotes comes from the file.
    static constexpr size_t kMaxMessageChars = 100;
    /// The first maxChars characters of the text, followed by "..." when it was longer; line
    /// ends and other control characters become spaces.
    static std::string Short(const std::string& text, size_t maxChars = kMaxChars);
    /// Short, between double quotes.
    static std::string Quoted(const std::string& text);
};
