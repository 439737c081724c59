#include "gameplay/ProgressText.h"

#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr const char* kString = "System.String";
constexpr const char* kInt = "System.Int32";
constexpr const char* kBool = "System.Boolean";
constexpr const char* kFloat = "System.Single";
constexpr const char* kLong = "System.Int64";

std::optional<long long> ReadInteger(const std::string& text) {
    if (text.empty()) return std::nullopt;
    errno = 0;
    char* end = nullptr;
    const long long v = std::strtoll(text.c_str(), &end, 10);
    if (errno != 0 || end != text.c_str() + text.size()) return std::nullopt;
    return v;
}

std::optional<float> ReadFloat(const std::string& text) {
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    const float v = std::strtof(text.c_str(), &end);
    if (end != text.c_str() + text.size()) return std::nullopt;
    return v;
}

struct ValueText {
    std::string text;
    const char* type;
    void operator()(const std::string& v) { text = v, type = kString; }
    void operator()(int32_t v) { text = std::to_string(v), type = kInt; }
    void operator()(bool v) { text = v ? "True" : "False", type = kBool; }
    void operator()(int64_t v) { text = std::to_string(v), type = kLong; }
    void operator()(float v) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(v));
        text = buf, type = kFloat;
    }
};

}  // namespace

std::string ProgressText::Escape(const std::string& raw) {
    std::string out;
    out.reserve(raw.size());
    for (char c : raw) {
        if (c == '\\' || c == ';' || c == ':') out += '\\';
        out += c;
    }
    return out;
}

std::vector<std::string> ProgressText::SplitUnescaped(const std::string& text, char separator) {
    std::vector<std::string> pieces(1);
    for (size_t i = 0; i < text.size(); ++i) {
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
        if (i > 0 && !p.empty() && p.front() == ' ') p.erase(0, 1);
        if (i + 1 < pieces.size() && !p.empty() && p.back() == ' ') p.pop_back();
    }
    return pieces;
}

std::string ProgressText::Unescape(const std::string& escaped) {
    std::string out;
    out.reserve(escaped.size());
    for (size_t i = 0; i < escaped.size(); ++i) {
        if (escaped[i] == '\\' && i + 1 < escaped.size()) ++i;
        out += escaped[i];
    }
    return out;
}

std::string ProgressText::FormatEntry(const std::string& key, const ProgressStore::Value& value) {
    ValueText vt;
    std::visit(vt, value);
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
    const auto n = ReadInteger(text);
    if (!n) return std::nullopt;
    if (typeName == kLong) return ProgressStore::Value(static_cast<int64_t>(*n));
    if (typeName == kInt && *n >= INT32_MIN && *n <= INT32_MAX) return ProgressStore::Value(static_cast<int32_t>(*n));
    return std::nullopt;
}
