#pragma once
#include <future>
#include <string>
#include <vector>

#include "platform/render/PageCache.h"

struct SDL_Surface;

/// Decodes PNG files into RGBA32 surfaces on threads of their own, one a file, so that a page
/// can be uploaded while the next still inflates; with a cache, a page decoded before is read
/// from it instead, and one decoded now is kept there. Without threads (a browser build without
/// them) each is decoded when it is taken.
class PageDecoder {
public:
    /// Starts decoding every file, through the cache in `cacheFolder` unless it is empty.
    PageDecoder(const std::vector<std::string>& paths, const std::string& cacheFolder);
    /// Waits for the decodes still running and frees what was not taken.
    ~PageDecoder();
    PageDecoder(const PageDecoder&) = delete;
    PageDecoder& operator=(const PageDecoder&) = delete;

    /// The surface of the file at that index, waiting for it; the caller frees it. Null (with
    /// the reason in `error`) when the file could not be read. Each index is taken once.
    SDL_Surface* Take(size_t index, std::string& error);

private:
    struct Decoded {
        SDL_Surface* surface = nullptr;
        std::string error;
    };
    PageCache m_cache;
    std::vector<std::future<Decoded>> m_pending;

    static Decoded Decode(const std::string& path, const PageCache& cache);
};
