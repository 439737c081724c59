#pragma once
#include <stdexcept>
#include <string>

/// A key of a level or tutorial file that is missing or holds a malformed value. `key` is the
/// path of the key inside the document (for example "Level/Bubble[3]/@grid_x"), so that the
/// log line tells an author exactly where to look.
class AttributeError : public std::runtime_error {
public:
    AttributeError(std::string keyPath, const std::string& problem)
        : std::runtime_error("\"" + keyPath + "\": " + problem), key(std::move(keyPath)) {}

    std::string key;
};
