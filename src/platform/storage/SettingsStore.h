#pragma once
#include <map>
#include <string>
#include <variant>

#include "platform/storage/FileStore.h"

/// Integers and strings by key, kept in memory and saved as one JSON object in a file of a
/// FileStore. A key holds one value; setting it with the other type replaces it.
class SettingsStore {
public:
    /// Reads the file at once. A missing file gives empty settings; a corrupt one too, with a
    /// logged error, and it stays on the disk untouched until something is saved.
    SettingsStore(FileStore store, std::string fileName);

    /// The key's integer, or the default when the key is missing or holds a string.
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
    /// failing disk is not retried every frame).
    bool needsFlush() const { return m_dirty && !m_writeFailed; }

private:
    using Value = std::variant<int, std::string>;
    FileStore m_store;
    std::string m_fileName;
    std::map<std::string, Value> m_values;
    bool m_dirty = false;
    bool m_writeFailed = false;

    void Load();
    void Set(const std::string& key, Value value);
    void MarkChanged();
};
