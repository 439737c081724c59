#pragma once
#include <memory>
#include <string>

/// The one-writer lock of a data folder: an exclusive flock on a lock file in the folder, held
/// by this process as long as a handle lives. Two running copies of the game on one folder would
/// otherwise overwrite each other's progress; the second one runs without saving.
class FolderLock {
public:
    static constexpr const char* kFileName = "KitRescue.lock";
    enum class Outcome { Held, InUse, Failed };

    /// The lock of the folder: shared with every other handle of this process, or taken now;
    /// null when another process holds it (outcome InUse) or the lock file cannot be made
    /// (Failed, the reason in `error`). Taking it removes the temporary files that a killed
    /// writer left in the folder, as nobody else can be writing them.
    static std::shared_ptr<FolderLock> Acquire(const std::string& folder, Outcome* outcome = nullptr,
                                               std::string* error = nullptr);
    /// True while this process holds the folder's lock.
    static bool HeldByThisProcess(const std::string& folder);

    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    FolderLock(std::string key, int fd) : m_key(std::move(key)), m_fd(fd) {}
    static std::string KeyOf(const std::string& folder);
    static void RemoveStaleTemps(const std::string& folder);

    std::string m_key;
    int m_fd;
};
