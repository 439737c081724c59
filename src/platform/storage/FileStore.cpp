#include "platform/storage/FileStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/core/Log.h"
#include "platform/storage/AppData.h"
#include "platform/storage/RelativePath.h"
#include "platform/storage/TextFile.h"

namespace {

bool EndsWith(const std::string& s, const std::string& suffix) {
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

/// Writes and flushes the whole text to the disk; false on any failure.
bool WriteDurably(const std::string& path, const std::string& text) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    ok = std::fflush(f) == 0 && ok;
    ok = fsync(fileno(f)) == 0 && ok;
    return std::fclose(f) == 0 && ok;
}

/// Makes a rename in the folder durable too; best effort, as not every file system allows it.
void SyncFolder(const std::string& folder) {
    const int fd = open(folder.c_str(), O_RDONLY);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

}  // namespace

FileStore::FileStore() : m_folder(AppData::Folder()) {}

FileStore::FileStore(std::string folder) : m_folder(std::move(folder)) {}

std::string FileStore::PathOf(const std::string& relativeName) const {
    return (std::filesystem::path(m_folder) / relativeName).string();
}

bool FileStore::CheckName(const std::string& relativeName) const {
    if (RelativePath::IsSafe(relativeName) && !EndsWith(relativeName, kTempSuffix)) return true;
    Log::Error("FileStore: refusing the name '" + relativeName + "' (it must stay inside " + m_folder + ")");
    return false;
}

std::optional<std::string> FileStore::ReadText(const std::string& relativeName) const {
    if (!CheckName(relativeName)) return std::nullopt;
    return TextFile::Read(PathOf(relativeName));
}

bool FileStore::WriteText(const std::string& relativeName, const std::string& text) const {
    if (!CheckName(relativeName)) return false;
    const std::filesystem::path target = PathOf(relativeName);
    const std::string temp = target.string() + kTempSuffix;
    std::error_code ec;
    std::filesystem::create_directories(target.parent_path(), ec);
    // "wb" truncates a temporary file that an earlier crash left behind.
    if (!WriteDurably(temp, text)) {
        Log::Error("FileStore: cannot write " + temp + ": " + std::strerror(errno));
        std::remove(temp.c_str());
        return false;
    }
    if (s_crashAfterTempWrite) return false;
    if (std::rename(temp.c_str(), target.c_str()) != 0) {
        Log::Error("FileStore: cannot replace " + target.string() + ": " + std::strerror(errno));
        std::remove(temp.c_str());
        return false;
    }
    SyncFolder(target.parent_path().string());
    return true;
}
