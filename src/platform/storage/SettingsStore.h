#pragma once
#include <map>
#include <set>
#include <string>

#include "platform/storage/SettingsText.h"
#include "platform/storage/StoredFile.h"

/// Integers and strings by key, kept in memory and saved as one JSON object in a file of a
/// FileStore. A key holds one value; setting it with the other type replaces it.
class SettingsStore {
public:
    /// Reads the file at once. A missing file gives empty settings. A damaged one gives every
    /// key that still reads, with a logged error, and is kept as a dated backup before the first
    /// save over it. One that cannot be read, or a folder another copy of the game holds, gives
    /// a run without saving (logged once, and the SaveNotice raised).
    SettingsStore(FileStore store, std::string fileName);

    /// The key's integer, or the default when the key is missing or holds a string (a string
    /// that holds a whole number reads as that number, logged once).
    int GetInt(const std::string& key, int defaultValue = 0) const;
    void SetInt(const std::string& key, int value);
    /// The key's string, or the default when the key is missing or holds an integer.
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    void SetString(const std::string& key, const std::string& value);
    /// True when the key holds a value of either type.
    bool HasKey(const std::string& key) const;
    /// Removes the key; the removal is saved like a change.
    void DeleteKey(const std::string& key);
    /// Removes every key.
    void DeleteAll();
    /// Writes the file when something changed since it was read or last written; true when the
    /// file now holds the values in memory. After a failed write the changes stay pending.
    bool Save();
    /// True while changes are not yet on the disk.
    bool dirty() const { return m_dirty; }
    /// True when changes wait for a write that has not failed since the last change (so a
    /// failing disk is not retried every frame), in a run that saves.
    bool needsFlush() const { return m_dirty && !m_writeFailed && m_file.writable(); }
    /// False when this run does not save the file.
    bool writable() const { return m_file.writable(); }

private:
    using Value = SettingsText::Value;
    StoredFile m_file;
    std::map<std::string, Value> m_values;
    mutable std::set<std::string> m_numbersInTextLogged;
    bool m_dirty = false;
    bool m_writeFailed = false;

    void Set(const std::string& key, Value value);
    void MarkChanged();
};
