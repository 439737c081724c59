#include "platform/render/PageDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "platform/core/WorkerThreads.h"

PageDecoder::PageDecoder(const std::vector<std::string>& paths, const std::string& cacheFolder)
    : m_cache(cacheFolder) {
    // SDL_image loads its PNG library on first use; that must not race between threads.
    IMG_Init(IMG_INIT_PNG);
    const auto policy = WorkerThreads::available() ? std::launch::async : std::launch::deferred;
    for (const std::string& path : paths) m_pending.push_back(std::async(policy, Decode, path, std::cref(m_cache)));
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

PageDecoder::Decoded PageDecoder::Decode(const std::string& path, const PageCache& cache) {
    Decoded d;
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    if (!(bytes << file.rdbuf())) {
        d.error = "not readable";
        return d;
    }
    const std::string png = bytes.str();
    if ((d.surface = cache.Find(path, png))) return d;
    SDL_Surface* loaded = IMG_Load_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1);
    if (!loaded) {
        d.error = IMG_GetError();
        return d;
    }
    // The pages are written as RGBA, which decodes straight into the format the textures take;
    // a copy is only made for a page of another kind.
    if (loaded->format->format == SDL_PIXELFORMAT_RGBA32) {
        d.surface = loaded;
    } else {
        d.surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        if (!d.surface) d.error = SDL_GetError();
    }
    cache.Store(path, png, d.surface);
    return d;
}
