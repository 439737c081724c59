/*
 * Expands the given paths into level files, loads each through MapData and judges it by the load
 * result and by what was logged meanwhile. The log is shared state, so CheckFile clears it before
 * loading and counts its lines straight after; files are therefore checked one at a time. Run
 * counts the failures and turns them into the exit code.
 */
#include "levelcheck/LevelCheck.h"

#include "level/MapData.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

int LinesAt(Log::Level level) {
    const std::vector<Log::Line>& lines = Log::Lines();
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [level](const Log::Line& l) { return l.level == level; }));
}

bool IsLevelFile(const fs::path& path) {
    const std::string name = path.filename().string();
    return name.rfind("Level_", 0) == 0 && path.extension() == ".json";
}

}  // namespace

std::vector<std::string> LevelCheck::FilesOf(const std::vector<std::string>& paths) {
    std::vector<std::string> files;
    for (const std::string& path : paths) {
        std::error_code error;
        // A path that does not exist is also kept as a file, so CheckFile fails it instead of it
        // being silently dropped.
        if (!fs::is_directory(path, error)) {
            files.push_back(path);
            continue;
        }
        std::vector<std::string> inFolder;
        for (const fs::directory_entry& entry : fs::directory_iterator(path, error))
            if (entry.is_regular_file() && IsLevelFile(entry.path())) inFolder.push_back(entry.path().string());
        // Directory iteration has no fixed order; sorting keeps reports repeatable.
        std::sort(inFolder.begin(), inFolder.end());
        files.insert(files.end(), inFolder.begin(), inFolder.end());
    }
    return files;
}

bool LevelCheck::CheckFile(const std::string& path) {
    Log::Clear();
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("levelcheck: cannot read " + path);
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    MapData level;
    const bool loaded = level.LoadText(text.str(), path);
    // A load can succeed and still log, so one warning is enough to fail the file.
    return loaded && Log::ErrorCount() == 0 && LinesAt(Log::Level::Warning) == 0;
}

int LevelCheck::Run(const std::vector<std::string>& paths) {
    const std::vector<std::string> files = FilesOf(paths);
    if (files.empty()) {
        std::fprintf(stderr, "levelcheck: no level files in the paths given\n");
        return 2;
    }
    int failed = 0;
    for (const std::string& file : files)
        if (!CheckFile(file)) ++failed;
    std::printf("levelcheck: %zu level files, %d with a refusal or a warning\n", files.size(), failed);
    return failed == 0 ? 0 : 1;
}
