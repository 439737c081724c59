#pragma once
#include <map>
#include <optional>
#include <string>
#include <variant>

/// The text of the settings file: one JSON object of integers and strings. Reading keeps every
/// key that still reads when the file is damaged (cut short, a stray brace, a number past the
/// range), so a damaged file costs only what is really gone.
class SettingsText {
public:
    using Value = std::variant<int, std::string>;
    struct Parsed {
        std::map<std::string, Value> values;
        bool damaged = false;  // something was not read: keep the text before writing over it
    };

    /// The values of the text; every problem is logged once, naming `file`, the key and the
    /// value (cut short). Never throws.
    static Parsed Parse(const std::string& text, const std::string& file);
    /// The text of the values, as the file is written.
    static std::string Format(const std::map<std::string, Value>& values);
    /// The whole number a text holds (spaces around it allowed), if it holds one in int range.
    static std::optional<int> NumberInText(const std::string& text);

private:
    class Salvage;
};
