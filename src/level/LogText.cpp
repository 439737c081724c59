/*
 * Shortens text for log lines; a cut result runs three characters past the prefix.
 */
#include "level/LogText.h"

std::string LogText::Cut(const std::string& text, size_t prefix) {
    if (text.size() <= prefix) return text;
    return text.substr(0, prefix) + "...";
}

std::string LogText::Quoted(const std::string& text) { return "\"" + Cut(text) + "\""; }
