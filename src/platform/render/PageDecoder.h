#pragma once
#include <future>
#include <memory>
#include <string>

#include "platform/render/PageCache.h"

struct SDL_Surface;

/// A page's pixels as RGBA32, or the reason it has none; the surface is freed with its last copy.
struct DecodedPage {
    std::shared_ptr<SDL_Surface> surface;
    std::string error;
};
/// A page being decoded: a copy may be waited for from any thread.
using PageFuture = std::shared_future<DecodedPage>;

/// Decodes PNG pages into RGBA32 surfaces on threads of their own, one a file, so that a page
/// can be uploaded while the next still inflates; with a cache, a page decoded before is read
/// from it instead, and one decoded now is kept there. Without threads (a browser build without
/// them) each is decoded when it is first waited for.
class PageDecoder {
public:
    /// Starts decoding the file, through the cache in `cacheFolder` unless it is empty.
    static PageFuture Start(const std::string& path, const std::string& cacheFolder);
    /// Decodes started in this process (from the PNG or the cache), for checking that no page
    /// is decoded twice.
    static int decodes();

private:
    static DecodedPage Decode(const std::string& path, const PageCache& cache);
};
