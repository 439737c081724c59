#include "platform/storage/SettingsStore.h"

#include <nlohmann/json.hpp>

#include <limits>

#include "platform/core/Log.h"

using nlohmann::json;

SettingsStore::SettingsStore(FileStore store, std::string fileName)
    : m_store(std::move(store)), m_fileName(std::move(fileName)) {
    Load();
}

void SettingsStore::Load() {
    const std::optional<std::string> text = m_store.ReadText(m_fileName);
    if (!text) return;
    const json doc = json::parse(*text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Log::Error("Settings: " + m_store.PathOf(m_fileName) + " is corrupt; starting with empty settings");
        return;
    }
    for (const auto& [key, value] : doc.items()) {
        if (value.is_string()) {
            m_values[key] = value.get<std::string>();
        } else if (value.is_number_integer() && value >= std::numeric_limits<int>::min() &&
                   value <= std::numeric_limits<int>::max()) {
            m_values[key] = value.get<int>();
        } else {
            Log::Warning("Settings: ignoring the value of '" + key + "', neither an integer nor a string");
        }
    }
}

int SettingsStore::GetInt(const std::string& key, int defaultValue) const {
    auto it = m_values.find(key);
    if (it == m_values.end()) return defaultValue;
    const int* value = std::get_if<int>(&it->second);
    return value ? *value : defaultValue;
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
    MarkChanged();
}

void SettingsStore::MarkChanged() {
    m_dirty = true;
    m_writeFailed = false;
}

bool SettingsStore::Save() {
    if (!m_dirty) return true;
    json doc = json::object();
    for (const auto& [key, value] : m_values)
        std::visit([&, k = key](const auto& v) { doc[k] = v; }, value);
    m_writeFailed = !m_store.WriteText(m_fileName, doc.dump(2) + "\n");
    if (m_writeFailed) {
        Log::Error("Settings: could not save " + m_store.PathOf(m_fileName));
        return false;
    }
    m_dirty = false;
    return true;
}
