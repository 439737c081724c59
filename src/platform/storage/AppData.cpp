/*
 * Chooses the data folder from the environment or from SDL, and returns its path even when
 * creating it fails, which is only logged.
 */
#include "platform/storage/AppData.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>

#include "platform/core/Log.h"

namespace {

std::string PlatformFolder() {
    char* pref = SDL_GetPrefPath("Pawprint", "KitRescue");
    if (!pref) {
        Log::Error(std::string("AppData: no app data folder (") + SDL_GetError() + "), using the working folder");
        return ".";
    }
    std::string folder = pref;
    SDL_free(pref);
    return folder;
}

}  // namespace

std::string AppData::Folder() {
    const char* env = std::getenv("BUBBLE_DATA_DIR");
    // An empty variable counts as unset. The trimming below stops at one character, so "/data//"
    // becomes "/data" while "/" stays.
    std::string folder = env && *env ? std::string(env) : PlatformFolder();
    while (folder.size() > 1 && (folder.back() == '/' || folder.back() == '\\')) folder.pop_back();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) Log::Error("AppData: cannot create " + folder + ": " + ec.message());
    return folder;
}
