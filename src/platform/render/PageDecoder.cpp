#include "platform/render/PageDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <thread>

PageDecoder::PageDecoder(const std::vector<std::string>& paths) : m_paths(paths) {
    // SDL_image loads its PNG library on first use; that must not race between threads.
    IMG_Init(IMG_INIT_PNG);
    const bool threads = std::thread::hardware_concurrency() > 1;
    for (const std::string& path : m_paths)
        m_pending.push_back(std::async(threads ? std::launch::async : std::launch::deferred, Decode, path));
}

PageDecoder::~PageDecoder() {
    for (auto& pending : m_pending)
        if (pending.valid()) SDL_FreeSurface(pending.get().surface);
}

SDL_Surface* PageDecoder::Take(size_t index, std::string& error) {
    if (index >= m_pending.size() || !m_pending[index].valid()) {
        error = "no such page to take";
        return nullptr;
    }
    Decoded d = m_pending[index].get();
    error = d.error;
    return d.surface;
}

PageDecoder::Decoded PageDecoder::Decode(const std::string& path) {
    Decoded d;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        d.error = IMG_GetError();
        return d;
    }
    // The pages are written as RGBA, which decodes straight into the format the textures take;
    // a copy is only made for a page of another kind.
    if (loaded->format->format == SDL_PIXELFORMAT_RGBA32) {
        d.surface = loaded;
        return d;
    }
    d.surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!d.surface) d.error = SDL_GetError();
    return d;
}
