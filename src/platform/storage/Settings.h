#pragma once
#include <string>

class SettingsStore;

/// The engine's stored settings: integers and strings by key with a default, shared by the
/// whole game, kept in "settings.json" in the app data folder. Changes are in memory at once and
/// reach the disk on Save() or at the end of the frame in which they were made. A file that can't
/// be read, or a data folder held by another copy of the game, gives a run that keeps the values
/// in memory only (see SettingsStore and SaveNotice).
class Settings {
public:
    static constexpr const char* kFileName = "settings.json";

    /// The key's integer, or the default when missing or a string (one that holds a whole
    /// number reads as that number).
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetInt(const std::string& key, int value);
    /// The key's string, or the default when missing or an integer.
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetString(const std::string& key, const std::string& value);
    /// True when the key holds a value.
    static bool HasKey(const std::string& key);
    /// Removes the key (saved like a change).
    static void DeleteKey(const std::string& key);
    /// Removes every key.
    static void DeleteAll();
    /// Writes the changes to the disk now (nothing when there are none).
    static void Save();
    /// Writes the changes made since the last write, if any; Engine::Frame calls it at the end
    /// of every frame. Does nothing (not even read the file) when the settings were never used;
    /// after a failed write it waits for the next change or Save() instead of retrying each frame.
    static void FlushIfDirty();
    /// Forgets the settings in memory without saving; the next use reads the file again from
    /// the app data folder of that moment (tests, a changed BUBBLE_DATA_DIR).
    static void Reset();

private:
    static SettingsStore& Store();
};
