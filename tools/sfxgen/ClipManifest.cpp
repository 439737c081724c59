/*
 * Builds the clip table as JSON text by hand, one line per clip, and saves it.
 */
#include "ClipManifest.h"

#include <cstdio>
#include <fstream>

namespace sfx {

namespace {

// Leaves the member out when its value is empty. Values are inserted without escaping, so they
// must hold no quotes or backslashes.
std::string Member(const char* key, const std::string& value) {
    return value.empty() ? "" : std::string(", \"") + key + "\": \"" + value + "\"";
}

std::string Line(const ManifestLine& line, const std::string& extension) {
    const ClipEntry& e = *line.entry;
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.3f", line.seconds);
    return "    \"" + e.name + "\": {\"file\": \"" + e.name + "." + extension + "\", \"role\": \"" +
           ClipCatalogue::RoleName(e.role) + "\", \"field\": \"" + e.field + "\", \"seconds\": " + seconds +
           Member("operation", e.operation) + Member("sceneField", e.sceneField) +
           (e.role == ClipRole::Music ? ", \"loop\": true" : "") + "}";
}

}  // namespace

std::string ClipManifest::ToJson(const std::vector<ManifestLine>& lines, const std::string& extension) {
    std::string json = "{\n  \"sampleRate\": " + std::to_string(kSampleRate) + ",\n  \"clips\": {\n";
    // JSON allows no comma after the last member, so that line ends with a newline alone.
    for (std::size_t i = 0; i < lines.size(); ++i)
        json += Line(lines[i], extension) + (i + 1 < lines.size() ? ",\n" : "\n");
    json += "  }\n}\n";
    return json;
}

bool ClipManifest::Write(const std::string& path, const std::vector<ManifestLine>& lines,
                         const std::string& extension) {
    std::ofstream file(path);
    file << ToJson(lines, extension);
    // False when the file could not be opened, as the insertion then fails too.
    return static_cast<bool>(file);
}

}  // namespace sfx
