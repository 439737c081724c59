/*
 * Refuses names that could lead out of a folder, judging the opening characters first and then
 * each part between slashes of either kind.
 */
#include "platform/storage/RelativePath.h"

bool RelativePath::IsSafe(const std::string& name) {
    if (name.empty() || name[0] == '/' || name[0] == '\\') return false;
    if (name.size() > 1 && name[1] == ':') return false;  // a drive letter on Windows
    if (name.find('\0') != std::string::npos) return false;
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find_first_of("/\\", start);
        if (end == std::string::npos) end = name.size();
        // In "a/../b" the second part runs from 2 to 4 and is refused, while "..a" is three long
        // and passes.
        if (end - start == 2 && name.compare(start, 2, "..") == 0) return false;
        start = end + 1;
    }
    return true;
}
