/*
 * Reads typed values out of a JSON object whose attributes are stored as strings, and throws
 * AttributeError with the key's full path when one is missing or malformed. Integer, Decimal and
 * Flag go through Text, which goes through Value and Object, so presence and type are checked
 * before parsing. Child and Children hand an extended path to new readers. A reader keeps only a
 * pointer to the JSON, so the document must outlive it.
 */
#include "level/AttributeReader.h"

#include "level/AttributeError.h"
#include "level/LogText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>
#include <locale>
#include <sstream>

namespace {

// The casts matter: std::isspace is undefined for negative char values. Text that is all blanks
// gives an empty string.
std::string Trimmed(const std::string& text) {
    size_t first = 0;
    size_t last = text.size();
    while (first < last && std::isspace(static_cast<unsigned char>(text[first]))) ++first;
    while (last > first && std::isspace(static_cast<unsigned char>(text[last - 1]))) --last;
    return text.substr(first, last - first);
}

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

const char* TypeName(const nlohmann::json& value) {
    return value.is_string() ? "a string" : value.is_number() ? "a number" : value.is_boolean() ? "a boolean"
         : value.is_object() ? "an object" : value.is_array() ? "a list" : "null";
}

}  // namespace

AttributeReader::AttributeReader(const nlohmann::json& object, std::string path)
    : m_object(&object), m_path(std::move(path)) {}

// The type is checked on access, not in the constructor, so a reader can be made for any value and
// fails only when a key is looked up.
const nlohmann::json& AttributeReader::Object() const {
    if (!m_object->is_object())
        throw AttributeError(m_path, std::string("expected an object, found ") + TypeName(*m_object));
    return *m_object;
}

// A key that holds null counts as present; a value that is not an object throws.
bool AttributeReader::Has(const std::string& key) const { return Object().contains(key); }

std::string AttributeReader::PathOf(const std::string& key) const {
    // A reader with an empty path adds no leading slash.
    return m_path.empty() ? key : m_path + "/" + key;
}

const nlohmann::json& AttributeReader::Value(const std::string& key) const {
    const nlohmann::json& object = Object();
    const auto it = object.find(key);
    if (it == object.end()) throw AttributeError(PathOf(key), "missing");
    return *it;
}

std::string AttributeReader::Text(const std::string& key) const {
    const nlohmann::json& value = Value(key);
    if (!value.is_string()) throw AttributeError(PathOf(key), std::string("expected a string, found ") + TypeName(value));
    return value.get<std::string>();
}

int AttributeReader::ParseInteger(const std::string& text, const std::string& keyPath) {
    const std::string digits = Trimmed(text);
    // from_chars takes no "+"; the authoring tools never write one, but a hand edit may.
    const size_t skip = !digits.empty() && digits[0] == '+' ? 1 : 0;
    int value = 0;
    const char* begin = digits.data() + skip;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(begin, end, value);
    // Rejects empty text or a lone "+", values that overflow an int, and trailing characters: " +7
    // " gives 7, while "12a" fails because parsing stops before the end.
    if (digits.size() == skip || error != std::errc() || stop != end)
        throw AttributeError(keyPath, LogText::Quoted(text) + " is not an integer");
    return value;
}

int AttributeReader::Integer(const std::string& key) const { return ParseInteger(Text(key), PathOf(key)); }

int AttributeReader::Integer(const std::string& key, int min, int max) const {
    const int value = Integer(key);
    // Both bounds are allowed values.
    if (value < min || value > max)
        throw AttributeError(PathOf(key), std::to_string(value) + " is outside " + std::to_string(min) + " to " +
                                              std::to_string(max));
    return value;
}

float AttributeReader::Decimal(const std::string& key) const {
    const std::string text = Text(key);
    const std::string trimmed = Trimmed(text);
    // A stream on the classic locale reads "0.25" the same on every machine; from_chars for
    // floating point is missing from the browser toolchain's library.
    std::istringstream in(trimmed);
    in.imbue(std::locale::classic());
    double value = 0;
    in >> value;
    // The whole text must be used up, so "1.5x" fails. The stream is tested first, since peek at
    // the end can itself set the fail state.
    const bool consumed = in && in.peek() == std::char_traits<char>::eof();
    // The value is read as a double so that its range can be checked before the cast; "1e39" fits
    // a double but not a float.
    if (trimmed.empty() || !consumed || value > std::numeric_limits<float>::max() || value < -std::numeric_limits<float>::max())
        throw AttributeError(PathOf(key), LogText::Quoted(text) + " is not a decimal number");
    return static_cast<float>(value);
}

bool AttributeReader::Flag(const std::string& key) const {
    const std::string text = Text(key);
    const std::string word = Lower(Trimmed(text));
    if (word == "true") return true;
    if (word == "false") return false;
    throw AttributeError(PathOf(key), LogText::Quoted(text) + " is neither true nor false");
}

// Returns at most `limit` entries and drops the rest: "1,2,3" with a limit of 2 gives "1" and "2".
// Empty entries are kept and nothing is trimmed.
std::vector<std::string> AttributeReader::Split(const std::string& text, size_t limit) {
    std::vector<std::string> entries;
    size_t start = 0;
    for (size_t comma = text.find(','); comma != std::string::npos && entries.size() < limit;
         comma = text.find(',', start)) {
        entries.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
    if (entries.size() < limit) entries.push_back(text.substr(start));
    return entries;
}

// Matches what Split returns without a tight limit, so empty text counts as one entry.
size_t AttributeReader::EntryCount(const std::string& text) {
    return static_cast<size_t>(std::count(text.begin(), text.end(), ',')) + 1;
}

AttributeReader AttributeReader::Child(const std::string& key) const { return AttributeReader(Value(key), PathOf(key)); }

// With loneObjectToo, a single object is treated as a list of one, and its path then has no index.
// The elements' own types are not checked here but when they are read.
std::vector<AttributeReader> AttributeReader::Children(const std::string& key, bool loneObjectToo) const {
    const nlohmann::json& value = Value(key);
    std::vector<AttributeReader> children;
    if (loneObjectToo && value.is_object()) {
        children.emplace_back(value, PathOf(key));
        return children;
    }
    if (!value.is_array()) throw AttributeError(PathOf(key), std::string("expected a list, found ") + TypeName(value));
    for (size_t i = 0; i < value.size(); ++i)
        children.emplace_back(value[i], PathOf(key) + "[" + std::to_string(i) + "]");
    return children;
}
