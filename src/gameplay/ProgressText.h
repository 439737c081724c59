#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "gameplay/ProgressStore.h"

/// The text form of the progress file: entries "key : value : type" joined by " ; ", with
/// backslash, ";" and ":" escaped in keys and values.
class ProgressText {
public:
    /// Doubles backslashes and puts a backslash before ";" and ":" and before whitespace at
    /// either end (which the reader would otherwise take for an editor's).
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
    /// Reads the entries of a file's text into `values`. Whitespace and line ends around entries
    /// and their parts are not content; an entry that does not read is logged (values cut short)
    /// and skipped. Returns the number of entries skipped.
    static int ParseEntries(const std::string& text, std::map<std::string, ProgressStore::Value>& values);

private:
    static bool ParseEntry(const std::string& entry, std::map<std::string, ProgressStore::Value>& values);
};
