#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <variant>

#include "platform/storage/StoredFile.h"

/// The player's level progress and a few switches: typed values by key, kept in memory and
/// written to "PlayerPrefs.txt" in the app data folder on Flush. The file is read when the store
/// is first used and rewritten only when something changed since the last write. A file that
/// cannot be read, or a data folder that another copy of the game holds, gives a run that does
/// not save (logged once, the SaveNotice raised); a file with entries that do not read keeps
/// the others and is kept as a dated backup before the first write over it.
class ProgressStore {
public:
    static constexpr const char* kFileName = "PlayerPrefs.txt";
    using Value = std::variant<std::string, int32_t, bool, float, int64_t>;

    /// A store over the file of that folder; the file is read at once.
    explicit ProgressStore(FileStore store);

    /// The shared store of the app data folder, created (and the file read) at first use.
    static ProgressStore& Shared();
    /// Forgets the shared store without writing; the next Shared() reads the file again.
    static void ResetShared();

    /// The key's value of that type, or the default when the key is missing or of another type.
    int GetInt(const std::string& key, int defaultValue = 0) const;
    bool GetBool(const std::string& key, bool defaultValue = false) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    float GetFloat(const std::string& key, float defaultValue = 0) const;
    int64_t GetLong(const std::string& key, int64_t defaultValue = 0) const;
    void SetInt(const std::string& key, int value) { Set(key, Value(int32_t{value})); }
    void SetBool(const std::string& key, bool value) { Set(key, Value(value)); }
    void SetString(const std::string& key, const std::string& value) { Set(key, Value(value)); }
    void SetFloat(const std::string& key, float value) { Set(key, Value(value)); }
    void SetLong(const std::string& key, int64_t value) { Set(key, Value(value)); }
    /// True when the key holds a value of any type.
    bool HasKey(const std::string& key) const { return m_values.count(key) != 0; }

    /// Writes the file when a value changed since the last write; true when the file now holds
    /// what is in memory. A failed write is logged with the path and stays pending; in a run that
    /// does not save, it is false and quiet.
    bool Flush();
    /// False when this run does not save the file.
    bool writable() const { return m_file.writable(); }
    /// True while changes are not yet written.
    bool dirty() const { return m_dirty; }

    /// The whole store as the file's text.
    std::string Serialize() const;
    /// Reads entries from the file's text into the store (bad entries are logged and skipped).
    /// False when some entry did not read.
    bool Parse(const std::string& text);

private:
    StoredFile m_file;
    std::map<std::string, Value> m_values;
    bool m_dirty = false;

    void Set(const std::string& key, Value value);
    template <class T>
    T Get(const std::string& key, T defaultValue) const {
        auto it = m_values.find(key);
        if (it == m_values.end()) return defaultValue;
        const T* v = std::get_if<T>(&it->second);
        return v ? *v : defaultValue;
    }
    static std::unique_ptr<ProgressStore>& SharedSlot();
};
