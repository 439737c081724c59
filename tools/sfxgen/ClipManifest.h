#pragma once
#include <string>
#include <vector>

#include "ClipCatalogue.h"

namespace sfx {

struct ManifestLine {
    const ClipEntry* entry = nullptr;
    double seconds = 0.0;
};

/// Writes clips.json: for each clip its file, role, the manager field that plays it and its
/// length, so the game and its tests can see that nothing is missing.
class ClipManifest {
public:
    static std::string ToJson(const std::vector<ManifestLine>& lines, const std::string& extension);
    static bool Write(const std::string& path, const std::vector<ManifestLine>& lines,
                      const std::string& extension);
};

}  // namespace sfx
