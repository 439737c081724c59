#include "platform/core/LogValue.h"

std::string LogValue::Short(const std::string& text, size_t maxChars) {
    std::string out = text.substr(0, maxChars);
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = ' ';
    if (text.size() > maxChars) out += "...";
    return out;
}

std::string LogValue::Quoted(const std::string& text) {
    // Appended piece by piece: g++ 12 at -O3 warns (-Wrestrict) on a literal + string + literal.
    std::string out(1, '"');
    out += Short(text);
    out += '"';
    return out;
}
