#pragma once
#include <string>

/// Outside values quoted in log lines: a file can hold megabytes in one attribute, and a log
/// line must stay one readable line.
class LogValue {
public:
    static constexpr size_t kMaxChars = 40;
    /// The first kMaxChars characters of the text, followed by "..." when it was longer; line
    /// ends and other control characters become spaces.
    static std::string Short(const std::string& text);
};
