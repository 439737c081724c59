/*
 * Finds shipped text in two steps: the name is checked first, and only one that passes reaches the
 * search of the asset folder. Has stops there, while LoadText goes on to read the file found and
 * logs whichever step failed.
 */
#include "platform/storage/Resources.h"

#include "platform/core/Log.h"
#include "platform/storage/AssetPaths.h"
#include "platform/storage/RelativePath.h"
#include "platform/storage/TextFile.h"

namespace {
// Order is preference: with both "a.json" and "a.txt" present, "a" gives the first.
const std::vector<std::string> kTextExtensions = {".json", ".txt"};
}  // namespace

bool Resources::Has(const std::string& path) {
    return RelativePath::IsSafe(path) && AssetPaths::Find(path, kTextExtensions).has_value();
}

std::optional<std::string> Resources::LoadText(const std::string& path) {
    if (!RelativePath::IsSafe(path)) {
        Log::Error("Resources: refusing a path outside the asset folder: '" + path + "'");
        return std::nullopt;
    }
    const std::optional<std::string> file = AssetPaths::Find(path, kTextExtensions);
    if (!file) {
        Log::Error("Resources: no text resource '" + path + "' under " + AssetPaths::Root());
        return std::nullopt;
    }
    std::optional<std::string> text = TextFile::Read(*file);
    if (!text) Log::Error("Resources: cannot read " + *file);
    return text;
}
