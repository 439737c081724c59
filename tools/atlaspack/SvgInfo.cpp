/*
 * Pulls a sprite's size and layout hints out of an SVG's opening tag by text search, without an
 * XML parser. The whole file is loaded, the tag is cut out, and its attributes are matched and
 * turned into numbers. Pivot and border keep their defaults when absent.
 */
#include "SvgInfo.h"

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace {

std::optional<std::string> Attribute(const std::string& tag, const std::string& name) {
    // The leading whitespace keeps "width" from matching inside "stroke-width"; only double-quoted
    // values are found.
    const std::regex re("\\s" + name + "\\s*=\\s*\"([^\"]*)\"");
    std::smatch m;
    if (std::regex_search(tag, m, re)) return m[1].str();
    return std::nullopt;
}

template <size_t N>
bool ParseList(const std::string& text, std::array<float, N>& out) {
    std::string s = text;
    for (char& c : s) if (c == ',') c = ' ';
    std::istringstream in(s);
    // Needs at least N numbers, so "0.5,1" fills a pivot; text after them is ignored.
    for (size_t i = 0; i < N; ++i) if (!(in >> out[i])) return false;
    return true;
}

}  // namespace

std::optional<SvgInfo> SvgInfo::Read(const std::string& path, std::string& error) {
    std::ifstream file(path);
    std::stringstream buffer;
    buffer << file.rdbuf();
    const std::string text = buffer.str();
    // An unreadable file leaves the text empty, so it too is reported as having no root.
    const size_t start = text.find("<svg");
    const size_t end = start == std::string::npos ? start : text.find('>', start);
    if (end == std::string::npos) {
        error = path + ": no <svg> root element";
        return std::nullopt;
    }
    const std::string tag = text.substr(start, end - start);
    SvgInfo info;
    info.name = std::filesystem::path(path).stem().string();
    auto w = Attribute(tag, "width");
    auto h = Attribute(tag, "height");
    if (!w || !h) {
        error = path + ": root needs width and height";
        return std::nullopt;
    }
    info.width = std::stof(*w);
    info.height = std::stof(*h);
    if (auto p = Attribute(tag, "data-pivot"); p && !ParseList(*p, info.pivot)) {
        error = path + ": bad data-pivot \"" + *p + "\"";
        return std::nullopt;
    }
    if (auto b = Attribute(tag, "data-border"); b && !ParseList(*b, info.border)) {
        error = path + ": bad data-border \"" + *b + "\"";
        return std::nullopt;
    }
    return info;
}
