/*
 * Forwards each call to one shared SettingsStore, built on first use, which is when the file is
 * read and the folder's lock taken. Changes stay in that store until Save or FlushIfDirty writes
 * them.
 */
#include "platform/storage/Settings.h"

#include <memory>

#include "platform/storage/SettingsStore.h"

namespace {
std::unique_ptr<SettingsStore> g_store;
}

SettingsStore& Settings::Store() {
    if (!g_store) g_store = std::make_unique<SettingsStore>(FileStore(), kFileName);
    return *g_store;
}

int Settings::GetInt(const std::string& key, int defaultValue) { return Store().GetInt(key, defaultValue); }
void Settings::SetInt(const std::string& key, int value) { Store().SetInt(key, value); }

std::string Settings::GetString(const std::string& key, const std::string& defaultValue) {
    return Store().GetString(key, defaultValue);
}

void Settings::SetString(const std::string& key, const std::string& value) { Store().SetString(key, value); }
bool Settings::HasKey(const std::string& key) { return Store().HasKey(key); }
void Settings::DeleteKey(const std::string& key) { Store().DeleteKey(key); }
void Settings::DeleteAll() { Store().DeleteAll(); }
void Settings::Save() { Store().Save(); }

void Settings::FlushIfDirty() {
    // Tests g_store directly, because Store() would create the store and read the file.
    if (g_store && g_store->needsFlush()) g_store->Save();
}

// Destroying the store also drops its share of the folder lock and clears the notice it raised.
void Settings::Reset() { g_store.reset(); }
