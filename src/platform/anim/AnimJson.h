#pragma once
#include <string>

#include <nlohmann/json.hpp>

/// Exception-free JSON reading for the animation files (the browser build has no exceptions),
/// with every problem logged as one error line that names the file and the place at fault.
class AnimJson {
public:
    /// Reads and parses a file; false (with the error logged) when it is missing or not JSON.
    static bool LoadFile(const std::string& path, nlohmann::json& out);
    /// Parses text; false (with the error and its byte offset logged) when it is not JSON.
    static bool Parse(const std::string& text, const std::string& file, nlohmann::json& out);
    /// Logs "Animation: <where>: <problem>" as an error.
    static void Fail(const std::string& where, const std::string& problem);

    /// The longest a clip, a key time or an event time may be: far beyond any animation, and
    /// small enough for a float to still count frames in it.
    static constexpr float kMaxSeconds = 3600;

    /// A number (integer or real) into out; false for any other type and for a number a float
    /// cannot hold.
    static bool ReadFloat(const nlohmann::json& j, float& out);
    /// A number of seconds from 0 to kMaxSeconds into out; false otherwise.
    static bool ReadSeconds(const nlohmann::json& j, float& out);
    /// An integer that an int can hold into out; false otherwise.
    static bool ReadInt(const nlohmann::json& j, int& out);
    /// The JSON text of a value as a log line quotes it (cut short).
    static std::string Quote(const nlohmann::json& j);
    /// An array of exactly `count` numbers into out[0..count); false otherwise.
    static bool ReadFloats(const nlohmann::json& j, int count, float* out);
    /// The member if the object has it (null when absent or when j is no object).
    static const nlohmann::json* Member(const nlohmann::json& j, const char* key);
    /// The string member, left as it is when absent; false when present but not a string.
    static bool ReadString(const nlohmann::json& j, const char* key, std::string& out);
    /// The number member, left as it is when absent; false when present but not a number.
    static bool ReadFloatMember(const nlohmann::json& j, const char* key, float& out);
    /// The bool member, left as it is when absent; false when present but not a bool.
    static bool ReadBoolMember(const nlohmann::json& j, const char* key, bool& out);
};
