/*
 * Reads and replaces small text files below one folder. Read, Exists and WriteText pass the name
 * through CheckName before building a path, which also keeps temporary files out of their reach.
 * WriteText fills a temporary file, syncs it, renames it over the target and then syncs the
 * folder; this order lets the new name appear only once its content is on the disk.
 */
#include "platform/storage/FileStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/core/Log.h"
#include "platform/core/LogValue.h"
#include "platform/storage/AppData.h"
#include "platform/storage/RelativePath.h"

namespace {

/// Writes and flushes the whole text to the disk; false on any failure. "wx" never writes into
/// a file that is already there: the name is this write's own.
bool WriteDurably(const std::string& path, const std::string& text) {
    std::FILE* f = std::fopen(path.c_str(), "wbx");
    if (!f) return false;
    bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    // fflush hands the buffered text to the system, and only then can fsync push it to the disk.
    // Each call stands before "&& ok" so that it runs even after an earlier failure; the other way
    // round, fclose could be skipped and the file left open.
    ok = std::fflush(f) == 0 && ok;
    ok = fsync(fileno(f)) == 0 && ok;
    return std::fclose(f) == 0 && ok;
}

/// Makes a rename in the folder durable too; best effort, as not every file system allows it.
void SyncFolder(const std::string& folder) {
    const int fd = open(folder.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

}  // namespace

FileStore::FileStore() : m_folder(AppData::Folder()) {}

FileStore::FileStore(std::string folder) : m_folder(std::move(folder)) {}

std::string FileStore::PathOf(const std::string& relativeName) const {
    // Does no checking of its own: an absolute name would replace the folder altogether.
    return (std::filesystem::path(m_folder) / relativeName).string();
}

bool FileStore::IsTempName(const std::string& fileName) { return fileName.find(kTempSuffix) != std::string::npos; }

std::string FileStore::TempPathFor(const std::string& target) {
    static std::atomic<unsigned> counter{0};
    // For /d/a.txt in process 812 the first name is /d/a.txt.kr-tmp-812-1. Staying in the target's
    // folder lets the rename replace the file in one step. The atomic counter keeps threads apart,
    // the process id keeps processes apart.
    return target + kTempSuffix + "-" + std::to_string(getpid()) + "-" + std::to_string(++counter);
}

bool FileStore::CheckName(const std::string& relativeName) const {
    if (RelativePath::IsSafe(relativeName) && !IsTempName(relativeName)) return true;
    Log::Error("FileStore: refusing the name '" + LogValue::Short(relativeName) + "' (it must stay inside " + m_folder +
               ")");
    return false;
}

TextFile::Result FileStore::Read(const std::string& relativeName) const {
    if (!CheckName(relativeName)) {
        TextFile::Result refused;
        refused.status = TextFile::Result::Status::Unreadable;
        refused.error = "the name is refused";
        return refused;
    }
    return TextFile::Load(PathOf(relativeName), kMaxBytes);
}

std::optional<std::string> FileStore::ReadText(const std::string& relativeName) const {
    TextFile::Result r = Read(relativeName);
    if (!r.read()) return std::nullopt;
    // The text is a member of r, which a plain return would copy.
    return std::move(r.text);
}

bool FileStore::Exists(const std::string& relativeName) const {
    // The link itself is examined, not what it points to, so a dangling link counts as present. So
    // does an entry whose status cannot be read, because that is not reported as not_found.
    std::error_code ec;
    return CheckName(relativeName) && std::filesystem::symlink_status(PathOf(relativeName), ec).type() !=
                                          std::filesystem::file_type::not_found;
}

bool FileStore::WriteText(const std::string& relativeName, const std::string& text) const {
    if (!CheckName(relativeName)) return false;
    const std::filesystem::path target = PathOf(relativeName);
    const std::string temp = TempPathFor(target.string());
    std::error_code ec;
    // An error here is not checked separately, as opening the temporary file then fails and is
    // logged.
    std::filesystem::create_directories(target.parent_path(), ec);
    if (!WriteDurably(temp, text)) {
        Log::Error("FileStore: cannot write " + temp + ": " + std::strerror(errno));
        std::remove(temp.c_str());
        return false;
    }
    // Unlike the failure paths around it, this one leaves the temporary file in place.
    if (s_crashAfterTempWrite) return false;
    if (std::rename(temp.c_str(), target.c_str()) != 0) {
        Log::Error("FileStore: cannot replace " + target.string() + ": " + std::strerror(errno));
        std::remove(temp.c_str());
        return false;
    }
    SyncFolder(target.parent_path().string());
    return true;
}
