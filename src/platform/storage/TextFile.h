#pragma once
#include <optional>
#include <string>

/// Whole-file reads of text (bytes as they are, no newline translation).
class TextFile {
public:
    /// The content of the file at the path, or nullopt when it cannot be opened.
    static std::optional<std::string> Read(const std::string& path);
};
