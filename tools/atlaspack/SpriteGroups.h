#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

/// Which page group each art folder's sprites go to, read from a JSON object of group name to
/// folders or file patterns (relative to the file's own folder): {"game": ["board", "play"],
/// "ui": ["ui", "play/boosters/booster_icon_*.svg"]}. The longest entry that holds or matches
/// a file decides, so a subfolder or some of its files can go to another group.
class SpriteGroups {
public:
    /// Reads the table; empty with a message when the file is missing or not such an object.
    static std::optional<SpriteGroups> Read(const std::string& path, std::string& error);

    /// The group of the SVG at that path; empty when no listed folder holds it.
    std::optional<std::string> Of(const std::string& svgPath) const;

private:
    std::string m_root;
    std::vector<std::pair<std::string, std::string>> m_entries;  // folder or pattern below the root, group

    static bool Holds(const std::string& entry, const std::string& relative);
};
