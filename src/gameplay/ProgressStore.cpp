/*
 * Keeps the progress values in memory and moves them to and from one text file. The constructor
 * loads and parses the file, each setter goes through Set, which marks the store dirty on a real
 * change, and Flush writes the whole store back. ProgressText does the conversion in both
 * directions.
 */
#include "gameplay/ProgressStore.h"

#include "gameplay/ProgressText.h"
#include "platform/core/Log.h"

ProgressStore::ProgressStore(FileStore store) : m_file(std::move(store), kFileName, "progress") {
    const std::optional<std::string> text = m_file.Load();
    // Parse fills the map directly instead of going through Set, so a store that was just loaded
    // is not dirty.
    if (text && !Parse(*text)) m_file.KeepBackupBeforeWrite();
}

std::unique_ptr<ProgressStore>& ProgressStore::SharedSlot() {
    static std::unique_ptr<ProgressStore> slot;
    return slot;
}

ProgressStore& ProgressStore::Shared() {
    auto& slot = SharedSlot();
    if (!slot) slot = std::make_unique<ProgressStore>(FileStore());
    return *slot;
}

// References taken from Shared() dangle after this.
void ProgressStore::ResetShared() { SharedSlot().reset(); }

int ProgressStore::GetInt(const std::string& key, int defaultValue) const { return Get<int32_t>(key, defaultValue); }
bool ProgressStore::GetBool(const std::string& key, bool defaultValue) const { return Get<bool>(key, defaultValue); }
std::string ProgressStore::GetString(const std::string& key, const std::string& defaultValue) const {
    return Get<std::string>(key, defaultValue);
}
float ProgressStore::GetFloat(const std::string& key, float defaultValue) const { return Get<float>(key, defaultValue); }
int64_t ProgressStore::GetLong(const std::string& key, int64_t defaultValue) const {
    return Get<int64_t>(key, defaultValue);
}

void ProgressStore::Set(const std::string& key, Value value) {
    auto it = m_values.find(key);
    // Variants are equal only when type and value both match, so storing the same number under
    // another type counts as a change.
    if (it != m_values.end() && it->second == value) return;
    m_values[key] = std::move(value);
    m_dirty = true;
}

bool ProgressStore::Flush() {
    if (!m_dirty) return true;
    if (!m_file.Write(Serialize())) {
        if (m_file.writable()) Log::Error("progress: could not write " + m_file.path());
        return false;
    }
    // Cleared only after a successful write, so a failed one is tried again at the next Flush.
    m_dirty = false;
    return true;
}

std::string ProgressStore::Serialize() const {
    std::string text;
    for (const auto& [key, value] : m_values) {
        if (!text.empty()) text += " ; ";
        text += ProgressText::FormatEntry(key, value);
    }
    return text;
}

bool ProgressStore::Parse(const std::string& text) { return ProgressText::ParseEntries(text, m_values) == 0; }
