/*
 * Turns typed values into the escaped text of the progress file and back. Writing goes from a
 * value to its text and type name, then through Escape into one entry. Reading splits the text at
 * ";" and each entry at ":", with the escapes left in the pieces until the last step, then trims,
 * unescapes and converts. The order matters: unescaping earlier would make separators and
 * whitespace inside the content look like those of the format.
 */
#include "gameplay/ProgressText.h"

#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cmath>
#include <cstdlib>

#include "platform/core/Log.h"
#include "platform/core/LogValue.h"

namespace {

constexpr const char* kString = "System.String";
constexpr const char* kInt = "System.Int32";
constexpr const char* kBool = "System.Boolean";
constexpr const char* kFloat = "System.Single";
constexpr const char* kLong = "System.Int64";

std::optional<long long> ReadInteger(const std::string& text) {
    if (text.empty()) return std::nullopt;
    // strtoll reports overflow through errno and does not clear it on success, so an old error
    // would otherwise refuse a good number.
    errno = 0;
    char* end = nullptr;
    const long long v = std::strtoll(text.c_str(), &end, 10);
    // The end test refuses text with anything after the digits, such as "12x", and text without
    // digits.
    if (errno != 0 || end != text.c_str() + text.size()) return std::nullopt;
    return v;
}

std::optional<float> ReadFloat(const std::string& text) {
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    const float v = std::strtof(text.c_str(), &end);
    // Refuses "nan" and "inf", and also numbers too large for a float, which strtof returns as
    // infinity.
    if (end != text.c_str() + text.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

/// True when the character at `i` follows an odd run of backslashes (it is content).
bool Escaped(const std::string& s, size_t i) {
    size_t backslashes = 0;
    while (i > backslashes && s[i - backslashes - 1] == '\\') ++backslashes;
    // An even run is made of escaped backslashes only: after two of them a space is unescaped,
    // after three it is content.
    return backslashes % 2 == 1;
}

/// Removes the unescaped characters of the kind from both ends of an escaped piece.
template <class Kind>
std::string TrimEnds(const std::string& s, Kind isTrimmed) {
    // The front loop needs no Escaped test, because an escaped character has its backslash before
    // it and that already stops the loop. At the back the character comes first, so its
    // backslashes must be counted.
    size_t begin = 0, end = s.size();
    while (begin < end && isTrimmed(s[begin])) ++begin;
    while (end > begin && isTrimmed(s[end - 1]) && !Escaped(s, end - 1)) --end;
    return s.substr(begin, end - begin);
}

std::string TrimSpace(const std::string& s) { return TrimEnds(s, IsSpace); }

/// Line ends and tabs around a value are an editor's; a space there may be content written by
/// an older version (the one space on each side that the writer puts is already gone).
std::string TrimLineEnds(const std::string& s) {
    return TrimEnds(s, [](char c) { return c != ' ' && IsSpace(c); });
}

// Visitor with one overload for each alternative of the value, so no value is converted to another
// type on the way to its text and type name.
struct ValueText {
    std::string text;
    const char* type;
    void operator()(const std::string& v) { text = v, type = kString; }
    void operator()(int32_t v) { text = std::to_string(v), type = kInt; }
    void operator()(bool v) { text = v ? "True" : "False", type = kBool; }
    void operator()(int64_t v) { text = std::to_string(v), type = kLong; }
    void operator()(float v) {
        char buf[32];
        // Nine significant digits are enough to read the same float back: 0.1f is written as
        // 0.100000001.
        std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(v));
        text = buf, type = kFloat;
    }
};

}  // namespace

std::string ProgressText::Escape(const std::string& raw) {
    // Whitespace at either end is escaped too: the reader takes unescaped whitespace around a
    // part for an editor's, and this keeps it content.
    size_t first = 0, last = raw.size();
    while (first < last && IsSpace(raw[first])) ++first;
    while (last > first && IsSpace(raw[last - 1])) --last;
    std::string out;
    out.reserve(raw.size());
    // For " a:b " first is 1 and last is 4, so both outer spaces and the colon get a backslash. In
    // text of whitespace only, first reaches the end and each character is escaped.
    for (size_t i = 0; i < raw.size(); ++i) {
        const char c = raw[i];
        if (c == '\\' || c == ';' || c == ':' || i < first || i >= last) out += '\\';
        out += c;
    }
    return out;
}

std::vector<std::string> ProgressText::SplitUnescaped(const std::string& text, char separator) {
    // Starts with one piece, so n separators give n + 1 pieces and empty text gives one empty
    // piece.
    std::vector<std::string> pieces(1);
    for (size_t i = 0; i < text.size(); ++i) {
        // An escape is copied together with the character after it, so an escaped separator never
        // reaches the test below. A lone backslash at the very end is kept as content.
        if (text[i] == '\\' && i + 1 < text.size()) {
            pieces.back() += text[i];
            pieces.back() += text[++i];
        } else if (text[i] == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += text[i];
        }
    }
    // The separators are written with a space on each side; those spaces are not content.
    for (size_t i = 0; i < pieces.size(); ++i) {
        std::string& p = pieces[i];
        // Only sides that touch a separator lose a space, and at most one: "a : b" gives "a" and
        // "b", while "a :  b" keeps one space before the b.
        if (i > 0 && !p.empty() && p.front() == ' ') p.erase(0, 1);
        if (i + 1 < pieces.size() && !p.empty() && p.back() == ' ') p.pop_back();
    }
    return pieces;
}

std::string ProgressText::Unescape(const std::string& escaped) {
    std::string out;
    out.reserve(escaped.size());
    for (size_t i = 0; i < escaped.size(); ++i) {
        // Steps over the backslash and copies what follows unchecked, so an escaped backslash
        // gives one backslash and is not read as the start of another escape.
        if (escaped[i] == '\\' && i + 1 < escaped.size()) ++i;
        out += escaped[i];
    }
    return out;
}

std::string ProgressText::FormatEntry(const std::string& key, const ProgressStore::Value& value) {
    ValueText vt;
    // Passed as an lvalue, so the visitor's results stay in vt.
    std::visit(vt, value);
    // The type names hold no character that needs escaping, so they are written as they are.
    return Escape(key) + " : " + Escape(vt.text) + " : " + vt.type;
}

bool ProgressText::IsKnownType(const std::string& typeName) {
    return typeName == kString || typeName == kInt || typeName == kBool || typeName == kFloat || typeName == kLong;
}

std::optional<ProgressStore::Value> ProgressText::ReadValue(const std::string& typeName, const std::string& text) {
    if (typeName == kString) return ProgressStore::Value(text);
    if (typeName == kBool) {
        if (text == "True" || text == "true") return ProgressStore::Value(true);
        if (text == "False" || text == "false") return ProgressStore::Value(false);
        return std::nullopt;
    }
    if (typeName == kFloat) {
        if (auto f = ReadFloat(text)) return ProgressStore::Value(*f);
        return std::nullopt;
    }
    // The remaining known types are integers. An unknown type name also gets here and ends at the
    // last return.
    const auto n = ReadInteger(text);
    if (!n) return std::nullopt;
    if (typeName == kLong) return ProgressStore::Value(static_cast<int64_t>(*n));
    // The text is read as 64 bits first, so 2147483648 is refused here for an Int32 instead of
    // wrapping to a negative number.
    if (typeName == kInt && *n >= INT32_MIN && *n <= INT32_MAX) return ProgressStore::Value(static_cast<int32_t>(*n));
    return std::nullopt;
}

int ProgressText::ParseEntries(const std::string& text, std::map<std::string, ProgressStore::Value>& values) {
    int skipped = 0;
    for (const std::string& entry : SplitUnescaped(text, ';'))
        if (!ParseEntry(entry, values)) ++skipped;
    return skipped;
}

bool ProgressText::ParseEntry(const std::string& entry, std::map<std::string, ProgressStore::Value>& values) {
    if (TrimSpace(entry).empty()) return true;  // an empty line or a trailing separator
    const auto parts = SplitUnescaped(entry, ':');
    // An unescaped ":" inside a key or value gives a fourth part, and the entry is refused rather
    // than guessed at.
    if (parts.size() != 3) {
        Log::Warning("progress: skipped an entry that is not key : value : type: \"" + LogValue::Short(entry) + "\"");
        return false;
    }
    // Trimmed before unescaping: the other way round, escaped whitespace at the ends of a key
    // would be lost.
    const std::string key = Unescape(TrimSpace(parts[0]));
    const std::string typeName = TrimSpace(parts[2]);
    if (!IsKnownType(typeName)) {
        Log::Error("progress: refused \"" + LogValue::Short(key) + "\" of unknown type \"" + LogValue::Short(typeName) + "\"");
        return false;
    }
    const std::string valueText = Unescape(TrimLineEnds(parts[1]));
    auto value = ReadValue(typeName, valueText);
    if (!value) {
        Log::Error("progress: refused \"" + LogValue::Short(key) + "\": its value \"" + LogValue::Short(valueText) +
                   "\" does not read as " + typeName);
        return false;
    }
    // Written only after all checks, so a refused entry leaves an earlier value of the key in
    // place. Of two good entries with the same key the later one wins.
    values[key] = std::move(*value);
    return true;
}
