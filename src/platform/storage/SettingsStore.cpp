/*
 * Keeps the settings in a map that is filled once from the file and written back whole.
 * SettingsText turns text into values and back, and StoredFile decides whether the run may write.
 * Changes go through MarkChanged, whose two flags tell Save and needsFlush what is pending.
 */
#include "platform/storage/SettingsStore.h"

#include "platform/core/Log.h"
#include "platform/core/LogValue.h"

SettingsStore::SettingsStore(FileStore store, std::string fileName)
    : m_file(std::move(store), std::move(fileName), "Settings") {
    const std::optional<std::string> text = m_file.Load();
    if (!text) return;
    SettingsText::Parsed parsed = SettingsText::Parse(*text, m_file.path());
    m_values = std::move(parsed.values);
    // Must follow Load, since the backup is made from the text Load kept. Nothing is marked
    // changed, so a damaged file stays as it is until a setting changes.
    if (parsed.damaged) m_file.KeepBackupBeforeWrite();
}

int SettingsStore::GetInt(const std::string& key, int defaultValue) const {
    auto it = m_values.find(key);
    if (it == m_values.end()) return defaultValue;
    if (const int* value = std::get_if<int>(&it->second)) return *value;
    const std::string& text = std::get<std::string>(it->second);
    const std::optional<int> number = SettingsText::NumberInText(text);
    // insert reports true just for a key's first time, which keeps a getter called each frame from
    // flooding the log.
    if (number && m_numbersInTextLogged.insert(key).second)
        Log::Warning("Settings: \"" + LogValue::Short(key) + "\" holds the text \"" + LogValue::Short(text) +
                     "\", read as the number " + std::to_string(*number));
    return number ? *number : defaultValue;
}

std::string SettingsStore::GetString(const std::string& key, const std::string& defaultValue) const {
    auto it = m_values.find(key);
    if (it == m_values.end()) return defaultValue;
    const std::string* value = std::get_if<std::string>(&it->second);
    return value ? *value : defaultValue;
}

void SettingsStore::SetInt(const std::string& key, int value) { Set(key, value); }

void SettingsStore::SetString(const std::string& key, const std::string& value) { Set(key, value); }

void SettingsStore::Set(const std::string& key, Value value) {
    auto it = m_values.find(key);
    // The comparison covers the type as well: replacing the integer 5 with the text "5" is a
    // change.
    if (it != m_values.end() && it->second == value) return;  // an unchanged value costs no write
    m_values[key] = std::move(value);
    MarkChanged();
}

bool SettingsStore::HasKey(const std::string& key) const { return m_values.count(key) > 0; }

void SettingsStore::DeleteKey(const std::string& key) {
    if (m_values.erase(key) > 0) MarkChanged();
}

void SettingsStore::DeleteAll() {
    m_values.clear();
    // Marked even if the map was already empty, so the next Save still writes an empty object.
    MarkChanged();
}

void SettingsStore::MarkChanged() {
    m_dirty = true;
    // A new change earns one more automatic try after a failed write.
    m_writeFailed = false;
}

bool SettingsStore::Save() {
    if (!m_dirty) return true;
    if (!m_file.Write(SettingsText::Format(m_values))) {
        // Write also returns false in a run that does not save; that is no disk failure and was
        // logged at Load, so it is not reported again here.
        m_writeFailed = m_file.writable();
        if (m_writeFailed) Log::Error("Settings: could not save " + m_file.path());
        return false;
    }
    m_dirty = false;
    return true;
}
