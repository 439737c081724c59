#pragma once
#include <optional>
#include <string>

#include "platform/storage/TextFile.h"

/// Text files in one folder (by default the app data folder), written so that a crash never
/// leaves a half-written file: the text goes to a temporary file beside the target, is flushed
/// to the disk, and only then renamed over the old file.
class FileStore {
public:
    /// A store over the app data folder (AppData::Folder() at the time of the call).
    FileStore();
    explicit FileStore(std::string folder);

    /// What is at the name: its text, missing, or unreadable with the reason (a refused name is
    /// logged and unreadable). Stored files are small; one past kMaxBytes is unreadable.
    TextFile::Result Read(const std::string& relativeName) const;
    /// The file's text, or nullopt when it does not exist or cannot be read (or the name leaves
    /// the folder, which is logged). A temporary file left by a crash is never read.
    std::optional<std::string> ReadText(const std::string& relativeName) const;
    /// Replaces the file's text atomically; false (and a logged error) when it could not be
    /// written, the old text then stays. Creates missing subfolders.
    bool WriteText(const std::string& relativeName, const std::string& text) const;
    /// True when something (a file, a folder) is at the name.
    bool Exists(const std::string& relativeName) const;
    /// The folder the names are relative to.
    const std::string& folder() const { return m_folder; }
    /// The full path of a stored file.
    std::string PathOf(const std::string& relativeName) const;

    static constexpr size_t kMaxBytes = 16u << 20;
    /// The mark in the names of temporary files written beside a target; each write uses its
    /// own name (target, mark, process id and a counter), so two writers never share one.
    static constexpr const char* kTempSuffix = ".kr-tmp";
    /// True for the name of a temporary file (a stale one may be removed by the folder's owner).
    static bool IsTempName(const std::string& fileName);
    /// Test-only fault point: while set, WriteText stops right after the temporary file is
    /// complete, as if the process died before the rename.
    static void SetCrashAfterTempWriteForTest(bool crash) { s_crashAfterTempWrite = crash; }

private:
    std::string m_folder;
    static inline bool s_crashAfterTempWrite = false;

    bool CheckName(const std::string& relativeName) const;
    static std::string TempPathFor(const std::string& target);
};
