/*
 * Loads JSON text and reads typed values from it, reporting failure through return values instead
 * of exceptions. LoadFile hands the file's bytes to Parse, which walks the text a second time only
 * to locate an error. The value readers check type and range before converting, and the member
 * readers are built on Member, treating an absent member as success so that the caller's preset
 * default survives.
 */
#include "platform/anim/AnimJson.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/core/LogValue.h"

namespace {
using nlohmann::json;

// Only consulted after a failed parse, to say where the text broke.
class ErrorLocator : public nlohmann::json_sax<json> {
public:
    std::string message;
    // Each value event returns true because false would end the walk before it reached the broken
    // spot.
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t position, const std::string& lastToken,
                     const nlohmann::detail::exception&) override {
        message = "near byte " + std::to_string(position) + " ('" + LogValue::Short(lastToken) + "')";
        return false;
    }
};
}  // namespace

void AnimJson::Fail(const std::string& where, const std::string& problem) {
    Log::Error("Animation: " + where + ": " + problem);
}

bool AnimJson::LoadFile(const std::string& path, json& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Fail(path, "cannot read the file");
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path, out);
}

bool AnimJson::Parse(const std::string& text, const std::string& file, json& out) {
    // The false argument turns exceptions off: broken text yields a discarded value, which is
    // tested next.
    out = json::parse(text, nullptr, false);
    if (!out.is_discarded()) return true;
    ErrorLocator locator;
    // The discarded value carries no position, so the same text is parsed again with the locator
    // listening.
    json::sax_parse(text, &locator);
    Fail(file, "not valid JSON " + (locator.message.empty() ? std::string("(empty)") : locator.message));
    // Callers get a plain null instead of the discarded marker.
    out = json();
    return false;
}

bool AnimJson::ReadFloat(const json& j, float& out) {
    // The range is checked as a double, before narrowing: 1e39 is a valid double but beyond the
    // largest float, about 3.4e38. Writing the test as a negated <= makes a NaN fail too.
    if (!j.is_number() || !(std::fabs(j.get<double>()) <= std::numeric_limits<float>::max())) return false;
    out = j.get<float>();
    return true;
}

bool AnimJson::ReadSeconds(const json& j, float& out) {
    float seconds = 0;
    // Checked in a local so that out keeps its value on failure. Both ends are allowed: 0 and 3600
    // pass, -0.5 and 3601 do not.
    if (!ReadFloat(j, seconds) || !(seconds >= 0 && seconds <= kMaxSeconds)) return false;
    out = seconds;
    return true;
}

bool AnimJson::ReadInt(const json& j, int& out) {
    // Goes by how the number is written: 2 is an integer, 2.0 is a real and is refused.
    if (!j.is_number_integer()) return false;
    // The library parses non-negative integers as unsigned and negative ones as signed, so each is
    // compared in its own type. 3000000000 is unsigned and exceeds 2147483647, so it fails instead
    // of wrapping to a negative int.
    if (j.is_number_unsigned() ? j.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int>::max())
                               : j.get<int64_t>() < std::numeric_limits<int>::min() ||
                                     j.get<int64_t>() > std::numeric_limits<int>::max())
        return false;
    out = j.get<int>();
    return true;
}

std::string AnimJson::Quote(const json& j) { return LogValue::Short(j.dump()); }

bool AnimJson::ReadFloats(const json& j, int count, float* out) {
    // The length must match exactly: with count 2, [1, 2, 3] is refused, not cut. A bad element
    // further in fails after earlier ones were written, so [1, "x"] leaves 1 in out[0].
    if (!j.is_array() || static_cast<int>(j.size()) != count) return false;
    for (int i = 0; i < count; ++i)
        if (!ReadFloat(j[static_cast<size_t>(i)], out[i])) return false;
    return true;
}

const json* AnimJson::Member(const json& j, const char* key) {
    if (!j.is_object()) return nullptr;
    auto it = j.find(key);
    // Points into j, so it is valid only while j lives and is not changed.
    return it == j.end() ? nullptr : &*it;
}

bool AnimJson::ReadString(const json& j, const char* key, std::string& out) {
    const json* m = Member(j, key);
    if (!m) return true;
    if (!m->is_string()) return false;
    out = m->get<std::string>();
    return true;
}

bool AnimJson::ReadFloatMember(const json& j, const char* key, float& out) {
    const json* m = Member(j, key);
    return !m || ReadFloat(*m, out);
}

bool AnimJson::ReadBoolMember(const json& j, const char* key, bool& out) {
    const json* m = Member(j, key);
    if (!m) return true;
    if (!m->is_boolean()) return false;
    out = m->get<bool>();
    return true;
}
