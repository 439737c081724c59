#include "platform/render/PageDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <atomic>
#include <fstream>
#include <sstream>

#include "platform/core/WorkerThreads.h"

namespace {
std::atomic<int> g_decodes{0};

std::shared_ptr<SDL_Surface> Owned(SDL_Surface* surface) { return {surface, SDL_FreeSurface}; }
}  // namespace

PageFuture PageDecoder::Start(const std::string& path, const std::string& cacheFolder) {
    // SDL_image loads its PNG library on first use; that must not race between threads.
    IMG_Init(IMG_INIT_PNG);
    ++g_decodes;
    const auto policy = WorkerThreads::available() ? std::launch::async : std::launch::deferred;
    return std::async(policy, [path, cache = PageCache(cacheFolder)] { return Decode(path, cache); }).share();
}

int PageDecoder::decodes() { return g_decodes.load(); }

DecodedPage PageDecoder::Decode(const std::string& path, const PageCache& cache) {
    DecodedPage d;
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    if (!(bytes << file.rdbuf())) {
        d.error = "not readable";
        return d;
    }
    const std::string png = bytes.str();
    if (SDL_Surface* cached = cache.Find(path, png)) {
        d.surface = Owned(cached);
        return d;
    }
    SDL_Surface* loaded = IMG_Load_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1);
    if (!loaded) {
        d.error = IMG_GetError();
        return d;
    }
    // The pages are written as RGBA, which decodes straight into the format the textures take;
    // a copy is only made for a page of another kind.
    if (loaded->format->format != SDL_PIXELFORMAT_RGBA32) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        if (!converted) {
            d.error = SDL_GetError();
            return d;
        }
        loaded = converted;
    }
    d.surface = Owned(loaded);
    cache.Store(path, png, loaded);
    return d;
}
