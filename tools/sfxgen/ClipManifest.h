#pragma once
#include <string>
#include <vector>

#include "ClipCatalogue.h"

namespace sfx {

struct ManifestLine {
    const ClipEntry* entry = nullptr;
    double seconds = 0.0;
};

/// Writes clips.json: for each clip its file, role, the manager field that holds it, its length,
/// the manager operation that plays it and any scene field that holds it too. The game's audio
/// manager reads its clips from this table, and the game's tests check it against the files.
class ClipManifest {
public:
    static std::string ToJson(const std::vector<ManifestLine>& lines, const std::string& extension);
    static bool Write(const std::string& path, const std::vector<ManifestLine>& lines,
                      const std::string& extension);
};

}  // namespace sfx
