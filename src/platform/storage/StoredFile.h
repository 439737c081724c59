#pragma once
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/storage/FileStore.h"

class FolderLock;

/// One file of the data folder that a store reads once and rewrites, guarded so that the
/// player's progress is never lost: a file that is there but cannot be read is never written
/// over (the run goes without saving it), a damaged file is kept as a dated backup before the
/// first write over it, and only the copy of the game that holds the folder's lock writes.
/// Each way of going without saving is logged once and raises the SaveNotice, which stands as
/// long as this object lives.
class StoredFile {
public:
    /// `owner` names the store in log lines.
    StoredFile(FileStore store, std::string fileName, std::string owner);
    ~StoredFile();
    StoredFile(StoredFile&&) noexcept;
    StoredFile& operator=(StoredFile&&) noexcept;

    /// Takes the folder's lock and reads the file: its text, or nullopt when it is missing or
    /// cannot be read. Call once, before any write.
    std::optional<std::string> Load();
    /// The text that Load returned is damaged: it is copied to a dated backup beside the file
    /// before the first write over it.
    void KeepBackupBeforeWrite() { m_backupPending = m_loaded.has_value(); }
    /// Replaces the file's text; false when this run does not save the file (quietly, as that
    /// was logged at Load; the skip is counted for the notice) or the write failed (logged by
    /// the FileStore).
    bool Write(const std::string& text);
    /// False when this run does not save the file.
    bool writable() const { return m_writable; }
    /// The full path of the file.
    std::string path() const { return m_store.PathOf(m_fileName); }

    /// The name of the backup of a damaged file, from the local time of the call.
    static std::string BackupName(const std::string& fileName);

private:
    FileStore m_store;
    std::string m_fileName;
    std::string m_owner;
    std::shared_ptr<FolderLock> m_lock;
    std::optional<std::string> m_loaded;
    bool m_writable = true;
    bool m_backupPending = false;
    /// Whether this object raised the SaveNotice of its path (a moved-from one has not).
    struct Raised {
        bool on = false;
        Raised() = default;
        Raised(Raised&& o) noexcept : on(std::exchange(o.on, false)) {}
        Raised& operator=(Raised&& o) noexcept {
            on = std::exchange(o.on, false);
            return *this;
        }
    } m_raised;

    bool TakeLock();
    void GoWithoutSaving(const std::string& logLine, const char* reason);
    bool WriteBackup();
};
