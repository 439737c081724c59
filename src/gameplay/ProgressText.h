#pragma once
#include <optional>
#include <string>
#include <vector>

#include "gameplay/ProgressStore.h"

/// The text form of the progress file: entries "key : value : type" joined by " ; ", with
/// backslash, ";" and ":" escaped in keys and values.
class ProgressText {
public:
    /// Doubles backslashes and puts a backslash before ";" and ":".
    static std::string Escape(const std::string& raw);
    /// Splits text at the unescaped separator; the pieces keep their escapes.
    static std::vector<std::string> SplitUnescaped(const std::string& text, char separator);
    /// Removes the escapes of one piece.
    static std::string Unescape(const std::string& escaped);
    /// One entry as written to the file.
    static std::string FormatEntry(const std::string& key, const ProgressStore::Value& value);
    /// The value of a type name and its text; nullopt for an unknown type name or a text that
    /// does not read as that type.
    static std::optional<ProgressStore::Value> ReadValue(const std::string& typeName, const std::string& text);
    /// True for the five type names the file may hold.
    static bool IsKnownType(const std::string& typeName);
};
