#pragma once
#include <string>

/// The app's writable data folder (settings, progress).
class AppData {
public:
    /// $BUBBLE_DATA_DIR when set, else the platform's folder for this app
    /// (SDL_GetPrefPath("Pawprint", "KitRescue")); created when missing; no trailing separator.
    static std::string Folder();
};
