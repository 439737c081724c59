/*
 * Guards one file between a single Load and the writes after it. Load takes the folder lock and
 * then reads; a failure in either turns m_writable off for this object and raises the notice.
 * Write checks that flag, then makes a pending backup, and only then replaces the file.
 */
#include "platform/storage/StoredFile.h"

#include <ctime>

#include "platform/core/Log.h"
#include "platform/storage/FolderLock.h"
#include "platform/storage/SaveNotice.h"

StoredFile::StoredFile(FileStore store, std::string fileName, std::string owner)
    : m_store(std::move(store)), m_fileName(std::move(fileName)), m_owner(std::move(owner)) {}

StoredFile::~StoredFile() {
    // The defaulted moves hand the Raised flag over, so destroying a moved-from object does not
    // clear a notice that still stands.
    if (m_raised.on) SaveNotice::Clear(path());
}
StoredFile::StoredFile(StoredFile&&) noexcept = default;
StoredFile& StoredFile::operator=(StoredFile&&) noexcept = default;

std::optional<std::string> StoredFile::Load() {
    SaveNotice::Clear(path());
    // The read goes ahead even without the lock, so the run starts from the stored values although
    // it cannot save them.
    const bool locked = TakeLock();
    TextFile::Result read = m_store.Read(m_fileName);
    if (read.status == TextFile::Result::Status::Unreadable) {
        // Without the lock a reason is already raised, and a second call would replace it.
        if (locked)
            GoWithoutSaving(m_owner + ": cannot read " + path() + " (" + read.error +
                                "); it is left as it is and nothing is saved in this run",
                            SaveNotice::kUnreadable);
        return std::nullopt;
    }
    // A missing file leaves m_loaded empty and m_writable on, so a later Write can still go ahead.
    if (read.read()) m_loaded = std::move(read.text);
    return m_loaded;
}

bool StoredFile::TakeLock() {
    FolderLock::Outcome outcome = FolderLock::Outcome::Failed;
    std::string error;
    m_lock = FolderLock::Acquire(m_store.folder(), &outcome, &error);
    if (m_lock) return true;
    if (outcome == FolderLock::Outcome::InUse)
        GoWithoutSaving(m_owner + ": the data folder " + m_store.folder() +
                            " is in use by another copy of the game; nothing is saved in this run",
                        SaveNotice::kInUse);
    else
        GoWithoutSaving(m_owner + ": cannot lock the data folder (" + error + "); nothing is saved in this run",
                        SaveNotice::kNoLock);
    return false;
}

void StoredFile::GoWithoutSaving(const std::string& logLine, const char* reason) {
    Log::Error(logLine);
    m_writable = false;
    SaveNotice::Raise(path(), reason);
    m_raised.on = true;
}

std::string StoredFile::BackupName(const std::string& fileName) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    return fileName + ".broken-" + stamp;
}

bool StoredFile::WriteBackup() {
    std::string name = BackupName(m_fileName);
    // A second backup within the same second gets "-2", then "-3", so an earlier one is not
    // overwritten.
    for (int n = 2; m_store.Exists(name); ++n) name = BackupName(m_fileName) + "-" + std::to_string(n);
    // m_loaded is set here, because a backup becomes pending only when Load returned a text.
    if (!m_store.WriteText(name, *m_loaded)) {
        Log::Error(m_owner + ": cannot keep the damaged " + path() + " as " + name + "; it is not written over");
        return false;
    }
    Log::Warning(m_owner + ": kept the damaged " + path() + " as " + name);
    // Cleared only after success: while the backup fails, each Write tries it again and leaves the
    // damaged file alone.
    m_backupPending = false;
    return true;
}

bool StoredFile::Write(const std::string& text) {
    if (!m_writable) {
        SaveNotice::CountSkippedSave();
        return false;
    }
    if (m_backupPending && !WriteBackup()) return false;
    return m_store.WriteText(m_fileName, text);
}
