#pragma once
#include <optional>
#include <string>
#include <vector>

/// Where the game's files are read from; the renderer, audio, animation and resources all look
/// here.
class AssetPaths {
public:
    /// The shipped asset folder: $KITRESCUE_ASSETS when set; else "assets" next to the executable
    /// when that is a full asset folder (a build tree's generated folder there does not count);
    /// else the source tree's assets folder.
    static std::string Root();
    /// The folder the build generates assets into (the sprite atlas).
    static std::string BuildRoot();
    /// The first existing file among relative + each extension in turn, then relative itself,
    /// looked for in Root() and then in BuildRoot(); nullopt when there is none or the name
    /// leaves the folder.
    static std::optional<std::string> Find(const std::string& relative,
                                           const std::vector<std::string>& extensions = {});
};
