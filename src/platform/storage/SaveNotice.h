#pragma once
#include <string>

/// Why the player's progress is not being saved in this run, for the notice the game shows.
/// Each stored file raises its own reason when it goes without saving and clears it when it is
/// read again; the notice shows while any reason stands.
class SaveNotice {
public:
    /// The reason for that file (replacing an earlier one of it).
    static void Raise(const std::string& file, const std::string& reason);
    /// Forgets the reason of that file.
    static void Clear(const std::string& file);
    /// Forgets every reason (tests, a new run).
    static void ClearAll();
    /// True while some file goes without saving.
    static bool Active();
    /// The first reason raised that still stands, empty when none does; the notice shows it
    /// under kHeadline.
    static std::string Reason();
    /// Counts a save that did not happen because the run does not save (the notice shows again).
    static void CountSkippedSave() { ++s_skippedSaves; }
    /// Saves skipped since the start of the process.
    static int SkippedSaves() { return s_skippedSaves; }

    static constexpr const char* kHeadline = "Progress can't be saved";
    static constexpr const char* kUnreadable = "the save file can't be read";
    static constexpr const char* kInUse = "another copy of the game is running";
    static constexpr const char* kNoLock = "the save folder can't be locked";

private:
    static inline int s_skippedSaves = 0;
};
