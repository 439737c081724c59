// A page-cache entry as a later start reads it: whatever the file holds, a page is used only
// when it is whole, and a page that is used reads back the same after being stored again.
// The input's first byte chooses what the harness mends before writing the rest as the entry:
// bit 0 the PNG's size and hash in the header, bit 1 the pixels' hash, so that the fuzzer gets
// past those checks to the sizes and the pixel data.
#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/Hash64.h"
#include "platform/render/PageCache.h"

namespace {

const std::string kPngPath = "/tmp/kr-pagecachefuzz/page.png";
const std::string kPngBytes = "the bytes of a PNG the entry claims to be decoded from";

constexpr size_t kHeaderBytes = 40;
constexpr size_t kPngSizeAt = 16, kPngHashAt = 24, kPixelHashAt = 32, kSidesAt = 8;

/// A cache folder and the path of the entry of kPngPath in it, found by storing one page.
struct Scratch {
    std::string folder, entry;
};

Scratch MakeScratch() {
    char pattern[] = "/tmp/kr-pagecachefuzz-XXXXXX";
    const char* dir = mkdtemp(pattern);
    if (!dir) std::abort();
    Scratch s{dir, ""};
    SDL_Surface* page = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
    if (!page || !PageCache(s.folder).Store(kPngPath, kPngBytes, page)) std::abort();
    SDL_FreeSurface(page);
    for (const auto& file : std::filesystem::directory_iterator(s.folder)) s.entry = file.path().string();
    return s;
}

template <typename T>
void Put(std::string& bytes, size_t at, T value) {
    if (bytes.size() >= at + sizeof value) std::memcpy(&bytes[at], &value, sizeof value);
}

void Mend(std::string& entry, uint8_t flags) {
    if (flags & 1) {
        Put<uint64_t>(entry, kPngSizeAt, kPngBytes.size());
        Put<uint64_t>(entry, kPngHashAt, Hash64::Of(kPngBytes.data(), kPngBytes.size()));
    }
    if ((flags & 2) && entry.size() >= kHeaderBytes)
        Put<uint64_t>(entry, kPixelHashAt, Hash64::Of(entry.data() + kHeaderBytes, entry.size() - kHeaderBytes));
}

void Write(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const Scratch scratch = MakeScratch();
    if (size == 0) return 0;
    std::string entry(reinterpret_cast<const char*>(data) + 1, size - 1);
    Mend(entry, data[0]);
    Write(scratch.entry, entry);
    const PageCache cache(scratch.folder);
    SDL_Surface* page = cache.Find(kPngPath, kPngBytes);
    if (!page) return 0;
    uint32_t sides[2];
    std::memcpy(sides, entry.data() + kSidesAt, sizeof sides);
    const size_t bytes = static_cast<size_t>(page->w) * static_cast<size_t>(page->h) * 4;
    // A page is used only when the file is its header and exactly its pixels.
    if (static_cast<uint32_t>(page->w) != sides[0] || static_cast<uint32_t>(page->h) != sides[1] ||
        entry.size() != kHeaderBytes + bytes || std::memcmp(page->pixels, entry.data() + kHeaderBytes, bytes) != 0)
        std::abort();
    if (!cache.Store(kPngPath, kPngBytes, page)) std::abort();
    SDL_Surface* again = cache.Find(kPngPath, kPngBytes);
    if (!again || again->w != page->w || again->h != page->h || std::memcmp(again->pixels, page->pixels, bytes) != 0)
        std::abort();
    SDL_FreeSurface(again);
    SDL_FreeSurface(page);
    return 0;
}
