/*
 * Keeps a process-wide map from folder to a weak pointer at its lock, so that handles share one
 * descriptor and the lock ends with the last of them. Acquire returns the live lock if there is
 * one; otherwise it opens and locks the file, records the handle and clears stale temporary files.
 * The map has no mutex, so callers must not acquire or release from several threads at once.
 */
#include "platform/storage/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>

#include "platform/storage/FileStore.h"

namespace {

// Never destroyed: a lock may be released by a static that outlives any other (the shared
// progress store, at exit), and its destructor still looks itself up here.
std::map<std::string, std::weak_ptr<FolderLock>>& Held() {
    static auto* held = new std::map<std::string, std::weak_ptr<FolderLock>>;
    return *held;
}

}  // namespace

std::string FolderLock::KeyOf(const std::string& folder) {
    std::error_code ec;
    // Spellings such as /d/save and /d/./save must share a key. With two keys, a second Acquire
    // would open the file again, and its flock would conflict with the one this process already
    // holds.
    const std::filesystem::path canonical = std::filesystem::weakly_canonical(folder, ec);
    return ec ? folder : canonical.string();
}

std::shared_ptr<FolderLock> FolderLock::Acquire(const std::string& folder, Outcome* outcome, std::string* error) {
    Outcome ignored;
    Outcome& result = outcome ? *outcome : ignored;
    const std::string key = KeyOf(folder);
    const auto found = Held().find(key);
    // lock() tests and keeps the object alive in one step. An expired entry falls through and is
    // overwritten below.
    if (auto live = found != Held().end() ? found->second.lock() : nullptr) {
        result = Outcome::Held;
        return live;
    }
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::string path = (std::filesystem::path(folder) / kFileName).string();
    // O_CLOEXEC keeps the descriptor out of programs started from this process, where it would
    // hold the lock beyond our own close.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    int failure = fd < 0 ? errno : 0;
    if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved before close, which may change errno.
        failure = errno;
        ::close(fd);
    }
    if (failure != 0) {
        result = failure == EWOULDBLOCK ? Outcome::InUse : Outcome::Failed;
        if (error) *error = path + ": " + std::strerror(failure);
        return nullptr;
    }
    std::shared_ptr<FolderLock> lock(new FolderLock(key, fd));
    Held()[key] = lock;
    RemoveStaleTemps(folder);
    result = Outcome::Held;
    return lock;
}

bool FolderLock::HeldByThisProcess(const std::string& folder) {
    auto it = Held().find(KeyOf(folder));
    return it != Held().end() && !it->second.expired();
}

void FolderLock::RemoveStaleTemps(const std::string& folder) {
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        // A separate error code lets the walk go on past a file that cannot be examined or
        // removed; only an error in ec ends it.
        std::error_code one;
        if (it->is_regular_file(one) && FileStore::IsTempName(it->path().filename().string()))
            std::filesystem::remove(it->path(), one);
    }
}

FolderLock::~FolderLock() {
    ::close(m_fd);  // closing the last descriptor releases the flock
    // Our own entry has already expired when the destructor runs. A live one belongs to a newer
    // lock under the same key and must stay.
    auto it = Held().find(m_key);
    if (it != Held().end() && it->second.expired()) Held().erase(it);
}
