/*
 * Converts between the settings file's text and a map of ints and strings. Parse first tries the
 * text as one JSON document; if that fails, Salvage walks it and parses each key and value as a
 * small document of its own. Both ways end in Store, which decides what a setting may hold and
 * marks the result damaged when it leaves something out. Format writes the map back, and
 * NumberInText serves callers that want an int from a string value.
 */
#include "platform/storage/SettingsText.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "platform/core/Log.h"
#include "platform/core/LogValue.h"

using nlohmann::json;

namespace {

/// The settings value of one JSON value, or nothing (logged) for a value the store cannot hold.
bool Store(const std::string& key, const json& value, const std::string& file, SettingsText::Parsed& out) {
    if (value.is_string()) {
        out.values[key] = value.get<std::string>();
        return true;
    }
    if (value.is_number_integer() && value >= std::numeric_limits<int>::min() &&
        value <= std::numeric_limits<int>::max()) {
        out.values[key] = value.get<int>();
        return true;
    }
    // A whole number written as a float counts as an int: 3.0 gives 3 and 1e3 gives 1000, while
    // 2.5 falls through to the warning. The range is checked before the cast, as casting a double
    // that does not fit an int is undefined.
    if (value.is_number_float()) {
        const double d = value.get<double>();
        if (std::isfinite(d) && d == std::floor(d) && d >= std::numeric_limits<int>::min() &&
            d <= std::numeric_limits<int>::max()) {
            out.values[key] = static_cast<int>(d);
            return true;
        }
    }
    Log::Warning("Settings: " + file + ": ignoring \"" + LogValue::Short(key) + "\" = " + LogValue::Short(value.dump()) +
                 ", neither an int nor a string");
    // Booleans, null, arrays and objects end here too. The other entries are still read; the flag
    // makes the store back up the text before writing over it.
    out.damaged = true;
    return false;
}

}  // namespace

/// Reads "key": value pairs one by one from a text that is not valid JSON as a whole.
class SettingsText::Salvage {
public:
    Salvage(const std::string& text, const std::string& file, Parsed& out) : m_text(text), m_file(file), m_out(out) {}

    // Each round takes one quoted key, a colon and a value. For a file cut to {"a": 1, "b": 2 it
    // reads "a", takes 1 up to the comma, then finds "b" and takes 2 up to the text's end, so both
    // survive.
    void Run() {
        while (SkipTo('"')) {
            const size_t keyStart = m_at;
            std::optional<json> key = Token(StringEnd());
            SkipSpace();
            if (!key || !key->is_string() || m_at >= m_text.size() || m_text[m_at] != ':') {
                // Skips to the next comma so that the rest of a broken entry is not taken for a
                // key. m_at ends beyond the opening quote, so the loop moves on.
                m_at = std::max(m_at, keyStart + 1);
                SkipPast(',');
                continue;
            }
            ++m_at;
            SkipSpace();
            // A quoted value needs its own end, because "x, y" would otherwise be cut at the
            // comma.
            const size_t end = m_at < m_text.size() && m_text[m_at] == '"' ? StringEnd() : ValueEnd();
            const std::string raw = m_text.substr(m_at, end - m_at);
            if (std::optional<json> value = Token(end)) {
                // A key met twice keeps the later value that reads.
                Store(key->get<std::string>(), *value, m_file, m_out);
            } else {
                Log::Warning("Settings: " + m_file + ": dropping \"" + LogValue::Short(key->get<std::string>()) +
                             "\", its value " + LogValue::Short(raw) + " does not read");
            }
        }
    }

private:
    // References to the caller's strings and result, so a Salvage must not outlive the Parse call
    // that runs it.
    const std::string& m_text;
    const std::string& m_file;
    Parsed& m_out;
    size_t m_at = 0;

    bool SkipTo(char c) {
        while (m_at < m_text.size() && m_text[m_at] != c) ++m_at;
        return m_at < m_text.size();
    }
    void SkipPast(char c) {
        if (SkipTo(c)) ++m_at;
    }
    void SkipSpace() {
        while (m_at < m_text.size() && std::isspace(static_cast<unsigned char>(m_text[m_at]))) ++m_at;
    }
    /// The end of the string literal that starts at m_at (past its closing quote, or the text's end).
    size_t StringEnd() const {
        size_t i = m_at + 1;
        while (i < m_text.size() && m_text[i] != '"') i += m_text[i] == '\\' ? 2 : 1;
        // A backslash near the end can carry i past the text, hence the limit.
        return std::min(i + 1, m_text.size());
    }
    // Knows nothing of nesting: [1, 2] is cut to [1, which does not parse, and the entry is
    // dropped.
    size_t ValueEnd() const {
        size_t i = m_at;
        while (i < m_text.size() && m_text[i] != ',' && m_text[i] != '}' && m_text[i] != '\n') ++i;
        return i;
    }
    /// The JSON value of the text from m_at to `end` (m_at moves to `end`), nothing if it does not read.
    std::optional<json> Token(size_t end) {
        const std::string token = m_text.substr(m_at, end - m_at);
        m_at = end;
        try {
            return json::parse(token);
        } catch (const json::exception&) {
            return std::nullopt;
        }
    }
};

SettingsText::Parsed SettingsText::Parse(const std::string& text, const std::string& file) {
    Parsed out;
    json doc;
    std::string failure;
    try {
        doc = json::parse(text);
    } catch (const json::parse_error& e) {
        failure = "near byte " + std::to_string(e.byte);
    } catch (const json::exception& e) {
        failure = LogValue::Short(e.what());
    }
    if (!failure.empty()) {
        Log::Error("Settings: " + file + " does not read as JSON (" + failure + "); keeping every entry that still reads");
        out.damaged = true;
        Salvage(text, file, out).Run();
        return out;
    }
    if (!doc.is_object()) {
        Log::Error("Settings: " + file + " holds no object of settings; it is kept aside before the next save");
        out.damaged = true;
        return out;
    }
    for (const auto& [key, value] : doc.items()) Store(key, value, file, out);
    return out;
}

std::string SettingsText::Format(const std::map<std::string, Value>& values) {
    json doc = json::object();
    // The init capture k is needed because C++17 lambdas cannot capture a structured binding.
    for (const auto& [key, value] : values) std::visit([&, k = key](const auto& v) { doc[k] = v; }, value);
    // Keys and strings read from a damaged file may hold bytes that are not UTF-8.
    return doc.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

std::optional<int> SettingsText::NumberInText(const std::string& text) {
    size_t start = 0;
    while (start < text.size() && std::isspace(static_cast<unsigned char>(text[start]))) ++start;
    if (start == text.size()) return std::nullopt;
    // strtoll sets errno on overflow but does not reset it on success, so an old error would look
    // like a new one.
    errno = 0;
    char* end = nullptr;
    const long long n = std::strtoll(text.c_str() + start, &end, 10);
    while (*end != '\0' && std::isspace(static_cast<unsigned char>(*end))) ++end;
    // The number must reach the text's end: " 42 " gives 42, but "42x" gives nothing. An embedded
    // null character stops the scan early and is refused as well.
    if (errno != 0 || end != text.c_str() + text.size() || end == text.c_str() + start) return std::nullopt;
    // 2147483648 fits a long long but not a 32-bit int, and is refused here.
    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(n);
}
