#pragma once
#include <cctype>
#include <string>

/// A test name from a case's description: letters and digits kept, anything else an underscore.
inline std::string CaseName(const char* what) {
    std::string name = what;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}
