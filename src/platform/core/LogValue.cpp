#include "platform/core/LogValue.h"

std::string LogValue::Short(const std::string& text) {
    std::string out = text.substr(0, kMaxChars);
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = ' ';
    if (text.size() > kMaxChars) out += "...";
    return out;
}
