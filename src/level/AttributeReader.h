#pragma once
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

/// Reads one object of a level or tutorial file. Those files keep every attribute as a JSON
/// string, numbers and flags included; each accessor checks presence, type and form and throws
/// AttributeError naming the key's path when the file is not as it should be.
class AttributeReader {
public:
    /// Wraps `object`, known in messages by `path`. A value that is no object throws
    /// AttributeError at its first use, so the objects of a list can be read one by one.
    AttributeReader(const nlohmann::json& object, std::string path);

    /// True when the object carries the key (whatever its value).
    bool Has(const std::string& key) const;
    /// The string value of the key.
    std::string Text(const std::string& key) const;
    /// The key's text read as a decimal integer (surrounding blanks allowed).
    int Integer(const std::string& key) const;
    /// Integer, refused (AttributeError) outside `min` to `max`.
    int Integer(const std::string& key, int min, int max) const;
    /// The key's text read as a decimal number with a point, whatever the machine's locale.
    float Decimal(const std::string& key) const;
    /// The key's text "true" or "false", in any letter case.
    bool Flag(const std::string& key) const;
    /// The object under the key.
    AttributeReader Child(const std::string& key) const;
    /// The objects under the key: a list of objects, or also one lone object when `loneObjectToo`.
    std::vector<AttributeReader> Children(const std::string& key, bool loneObjectToo) const;
    /// The path of a key of this object, as used in messages.
    std::string PathOf(const std::string& key) const;

    /// Reads an integer from text as Integer does; throws AttributeError for `keyPath`.
    static int ParseInteger(const std::string& text, const std::string& keyPath);
    /// Splits at "," as the level format does: "" is one empty entry, "a," two entries. Only the
    /// first `limit` entries are kept: a list of a million commas need not become a million strings.
    static std::vector<std::string> Split(const std::string& text, size_t limit = SIZE_MAX);
    /// The number of entries that Split would give without a limit.
    static size_t EntryCount(const std::string& text);

private:
    const nlohmann::json& Object() const;
    const nlohmann::json& Value(const std::string& key) const;

    const nlohmann::json* m_object;
    std::string m_path;
};
