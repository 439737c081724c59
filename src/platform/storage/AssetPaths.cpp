/*
 * Resolves asset names to existing files, searching the shipped folder first and the generated one
 * second. Root is worked out anew on each call, so a changed environment variable counts from the
 * next Find; only the executable's folder is cached.
 */
#include "platform/storage/AssetPaths.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>

#include "platform/storage/RelativePath.h"

namespace fs = std::filesystem;

namespace {

const std::string& ExecutableFolder() {
    // Asked of SDL once. A null answer becomes an empty string, which makes Root skip the folder
    // beside the executable.
    static const std::string folder = [] {
        char* base = SDL_GetBasePath();
        std::string path = base ? base : "";
        SDL_free(base);
        return path;
    }();
    return folder;
}

// The comparison is by file identity, so a link to the generated folder is recognised too. If that
// folder does not exist, the comparison yields false and the candidate counts as full.
bool IsFullAssetFolder(const fs::path& folder) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return false;
    // In a build tree the executable's neighbour is the generated folder, not the assets.
    return !fs::equivalent(folder, fs::path(KR_BUILD_ASSET_DIR), ec);
}

std::optional<std::string> FindIn(const fs::path& root, const std::string& relative,
                                  const std::vector<std::string>& extensions) {
    std::error_code ec;
    for (const std::string& ext : extensions) {
        // The extension is appended, not swapped: "cat.v2" with ".png" looks for "cat.v2.png".
        const fs::path candidate = root / (relative + ext);
        if (fs::is_regular_file(candidate, ec)) return candidate.string();
    }
    const fs::path exact = root / relative;
    if (fs::is_regular_file(exact, ec)) return exact.string();
    return std::nullopt;
}

}  // namespace

std::string AssetPaths::Root() {
    if (const char* env = std::getenv("KITRESCUE_ASSETS"); env && *env) return env;
    if (!ExecutableFolder().empty()) {
        const fs::path beside = fs::path(ExecutableFolder()) / "assets";
        if (IsFullAssetFolder(beside)) return beside.string();
    }
    return KR_SOURCE_ASSET_DIR;
}

std::string AssetPaths::BuildRoot() { return KR_BUILD_ASSET_DIR; }

std::optional<std::string> AssetPaths::Find(const std::string& relative,
                                            const std::vector<std::string>& extensions) {
    // Checked before any join, as joining an absolute name with / would discard the root.
    if (!RelativePath::IsSafe(relative)) return std::nullopt;
    if (auto found = FindIn(Root(), relative, extensions)) return found;
    return FindIn(BuildRoot(), relative, extensions);
}
