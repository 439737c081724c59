#include "ClipManifest.h"

#include <cstdio>
#include <fstream>

namespace sfx {

std::string ClipManifest::ToJson(const std::vector<ManifestLine>& lines, const std::string& extension) {
    std::string json = "{\n  \"sampleRate\": " + std::to_string(kSampleRate) + ",\n  \"clips\": {\n";
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const ClipEntry& e = *lines[i].entry;
        char seconds[32];
        std::snprintf(seconds, sizeof seconds, "%.3f", lines[i].seconds);
        json += "    \"" + e.name + "\": {\"file\": \"" + e.name + "." + extension + "\", \"role\": \"" +
                ClipCatalogue::RoleName(e.role) + "\", \"field\": \"" + e.field +
                "\", \"seconds\": " + seconds + (e.role == ClipRole::Music ? ", \"loop\": true" : "") + "}" +
                (i + 1 < lines.size() ? "," : "") + "\n";
    }
    json += "  }\n}\n";
    return json;
}

bool ClipManifest::Write(const std::string& path, const std::vector<ManifestLine>& lines,
                         const std::string& extension) {
    std::ofstream file(path);
    file << ToJson(lines, extension);
    return static_cast<bool>(file);
}

}  // namespace sfx
