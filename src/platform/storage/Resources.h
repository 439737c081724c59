#pragma once
#include <optional>
#include <string>

/// Text resources shipped with the game, by path under the asset folder without extension.
class Resources {
public:
    /// The text of "path.json", else "path.txt", else the file named exactly "path", under the
    /// asset folder (AssetPaths); nullopt and a logged error when there is none.
    static std::optional<std::string> LoadText(const std::string& path);
    /// True when LoadText would find a file for the path (it may still fail to read); logs nothing.
    static bool Has(const std::string& path);
};
