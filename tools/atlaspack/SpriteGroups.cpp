/*
 * Sorts SVG files into named page groups by where they lie. A JSON table is read once into
 * normalised entries, kept beside the absolute folder of the table itself. A lookup then rewrites
 * the file's path relative to that folder and tests it against the entries as text, so both sides
 * have to be normalised with forward slashes. Symbolic links are not resolved.
 */
#include "SpriteGroups.h"

#include <fnmatch.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

namespace fs = std::filesystem;

std::optional<SpriteGroups> SpriteGroups::Read(const std::string& path, std::string& error) {
    std::ifstream file(path);
    if (!file) {
        error = "cannot read the page groups " + path;
        return std::nullopt;
    }
    // Parsing without exceptions turns malformed JSON into a discarded value, which is no object
    // and so ends in the same message.
    const nlohmann::json doc = nlohmann::json::parse(file, nullptr, false);
    if (!doc.is_object()) {
        error = path + ": the page groups must be an object of group names";
        return std::nullopt;
    }
    SpriteGroups groups;
    groups.m_root = fs::absolute(path).parent_path().lexically_normal().string();
    for (const auto& [group, folders] : doc.items()) {
        if (group.empty() || !folders.is_array()) {
            error = path + ": group '" + group + "' needs a name and a list of folders";
            return std::nullopt;
        }
        for (const auto& folder : folders) {
            if (!folder.is_string()) {
                error = path + ": group '" + group + "' lists a folder that is not a string";
                return std::nullopt;
            }
            groups.m_entries.emplace_back(fs::path(folder.get<std::string>()).lexically_normal().generic_string(), group);
        }
    }
    return groups;
}

bool SpriteGroups::Holds(const std::string& entry, const std::string& relative) {
    if (fnmatch(entry.c_str(), relative.c_str(), FNM_PATHNAME) == 0) return true;
    // A folder holds what lies below it, by whole path parts: "map" holds "map/x.svg", not
    // "mapping/x.svg".
    return relative.size() > entry.size() && relative.compare(0, entry.size(), entry) == 0 &&
           relative[entry.size()] == '/';
}

std::optional<std::string> SpriteGroups::Of(const std::string& svgPath) const {
    const std::string relative = fs::absolute(svgPath).lexically_normal().lexically_relative(m_root).generic_string();
    std::optional<std::string> group;
    size_t longest = 0;
    for (const auto& [entry, name] : m_entries) {
        // Length in characters decides: of the entries "play" and "play/a_*.svg", the second takes
        // "play/a_1.svg". At equal length the later entry wins.
        if (entry.size() < longest || !Holds(entry, relative)) continue;
        longest = entry.size();
        group = name;
    }
    return group;
}
