#include "platform/app/SdlRuntime.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <cstring>

#include "platform/audio/Audio.h"

namespace {

bool EnvSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && value[0] != '\0';
}

// libwayland finds a relative socket name only inside XDG_RUNTIME_DIR.
bool WaylandReachable() {
    const char* name = std::getenv("WAYLAND_DISPLAY");
    if (name == nullptr || name[0] == '\0') return false;
    return name[0] == '/' || EnvSet("XDG_RUNTIME_DIR");
}

}  // namespace

SdlRuntime::~SdlRuntime() {
    if (!m_started) return;
    Audio::Shutdown();
    if (TTF_WasInit()) TTF_Quit();
    IMG_Quit();
    SDL_Quit();
}

const char* SdlRuntime::NoDisplayMessage() {
    return "kitrescue: no display found; run with --headless or set DISPLAY";
}

bool SdlRuntime::DisplayAvailable() {
#if defined(__linux__) && !defined(__ANDROID__)
    return EnvSet("SDL_VIDEODRIVER") || EnvSet("DISPLAY") || WaylandReachable();
#else
    return true;
#endif
}

void SdlRuntime::PreferTheSessionsDriver() {
#if defined(__linux__) && !defined(__ANDROID__)
    // With only one kind of session in the environment, SDL need not try the other (whose client
    // library prints its own errors when it finds nothing).
    if (EnvSet("SDL_VIDEODRIVER") || EnvSet("DISPLAY") == WaylandReachable()) return;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, EnvSet("DISPLAY") ? "x11" : "wayland");
#endif
}

bool SdlRuntime::InvisibleDriverChosen() {
    if (EnvSet("SDL_VIDEODRIVER")) return false;
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver == nullptr || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0;
}

bool SdlRuntime::Start(bool headless, std::string& error) {
    if (headless) {
        // Without these SDL probes real devices, prints their errors, and pictures may differ.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    } else if (!DisplayAvailable()) {
        error = NoDisplayMessage();
        return false;
    } else {
        PreferTheSessionsDriver();
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        error = headless ? std::string("kitrescue: SDL could not start: ") + SDL_GetError() : NoDisplayMessage();
        return false;
    }
    m_started = true;
    if (!headless && InvisibleDriverChosen()) {
        error = NoDisplayMessage();
        return false;
    }
    IMG_Init(IMG_INIT_PNG);
    Audio::Init();
    return true;
}
