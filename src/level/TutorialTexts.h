#pragma once
#include <optional>
#include <string>

/// The texts of the tutorial steps, by the field names that the tutorial list file uses
/// ("tutorial_<world>_<level>_<n>").
class TutorialTexts {
public:
    /// The text of that field; nullopt when no such field exists (an existing field may be "").
    static std::optional<std::string> Find(const std::string& name);
};
