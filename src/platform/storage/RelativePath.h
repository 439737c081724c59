#pragma once
#include <string>

/// Checks names that must stay inside a folder (stored files, assets).
class RelativePath {
public:
    /// True for a non-empty relative name none of whose parts is "..": no absolute path, no
    /// drive letter, no way out of the folder it is joined to.
    static bool IsSafe(const std::string& name);
};
