/*
 * Checks a link's scheme and characters, then hands it to the opener that was set or, without one,
 * to SDL. Open returns true once the link is handed on, even when SDL then fails, which is just
 * logged.
 */
#include "platform/app/Links.h"

#include <SDL.h>

#include <cstring>

#include "platform/core/Log.h"

namespace {

std::function<void(const std::string&)> s_opener;

bool StartsWith(const std::string& text, const char* prefix) {
    const size_t n = std::strlen(prefix);
    return text.size() > n && text.compare(0, n, prefix) == 0;
}

void SystemOpen(const std::string& url) {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0) return;
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("link not opened: " + url + ": " + SDL_GetError());
}

}  // namespace

bool Links::Allowed(const std::string& url) {
    for (const char* scheme : {"http://", "https://", "market://", "itms-apps://"})
        if (StartsWith(url, scheme)) return url.find_first_of(" \t\r\n\"'`") == std::string::npos;
    return false;
}

bool Links::Open(const std::string& url) {
    if (!Allowed(url)) {
        Log::Warning("link refused (not http, https or an app store): " + url);
        return false;
    }
    Log::Info("link: " + url);
    if (s_opener) s_opener(url);
    else SystemOpen(url);
    return true;
}

void Links::SetOpener(std::function<void(const std::string&)> opener) { s_opener = std::move(opener); }
