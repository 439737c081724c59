#pragma once
#include <cstddef>
#include <optional>
#include <string>

/// Whole-file reads of text (bytes as they are, no newline translation).
class TextFile {
public:
    /// What a read found at a path: a file that is not there is no error, but a file that is
    /// there and cannot be read must never be taken for a missing one (it would be overwritten).
    struct Result {
        enum class Status { Read, Missing, Unreadable };
        Status status = Status::Missing;
        std::string text;   // the content when Read
        std::string error;  // why, when Unreadable
        bool read() const { return status == Status::Read; }
    };

    /// The content of the file at the path, or nullopt when it cannot be opened.
    static std::optional<std::string> Read(const std::string& path);
    /// Reads a regular file of at most `maxBytes`; a directory, a device, a larger file or any
    /// failed system call is Unreadable with the reason. Never blocks on a pipe.
    static Result Load(const std::string& path, size_t maxBytes = static_cast<size_t>(-1));
};
