#include "platform/render/PageCache.h"

#include <SDL.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "platform/core/Hash64.h"

namespace {

constexpr char kMagic[8] = {'K', 'R', 'P', 'A', 'G', 'E', '0', '1'};
constexpr uint32_t kMaxSide = 16384;

// The entry's header as it lies in the file (native byte order: a cache never leaves its machine).
struct Header {
    char magic[8];
    uint32_t width, height;
    uint64_t pngSize, pngHash, pixelHash;
};
static_assert(sizeof(Header) == 40, "the header is read and written as its bytes");

bool Plausible(const Header& h, const std::string& pngBytes) {
    return std::memcmp(h.magic, kMagic, sizeof kMagic) == 0 && h.width > 0 && h.height > 0 &&
           h.width <= kMaxSide && h.height <= kMaxSide && h.pngSize == pngBytes.size() &&
           h.pngHash == Hash64::Of(pngBytes.data(), pngBytes.size());
}

std::string Hex(uint64_t v) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(v));
    return text;
}

}  // namespace

std::string PageCache::UserFolder() {
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg) return std::string(xdg) + "/kitrescue";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.cache/kitrescue";
    return {};
}

std::string PageCache::EntryPath(const std::string& pngPath) const {
    const std::string absolute = std::filesystem::absolute(pngPath).lexically_normal().string();
    return m_folder + "/page-" + Hex(Hash64::Of(absolute.data(), absolute.size())) + ".rgba";
}

SDL_Surface* PageCache::Find(const std::string& pngPath, const std::string& pngBytes) const {
    if (!enabled()) return nullptr;
    const std::string path = EntryPath(pngPath);
    std::ifstream in(path, std::ios::binary);
    Header h;
    if (!in.read(reinterpret_cast<char*>(&h), sizeof h) || !Plausible(h, pngBytes)) return nullptr;
    // A damaged header may claim a gigabyte of pixels: nothing is allocated for more than the
    // file holds.
    const size_t bytes = static_cast<size_t>(h.width) * h.height * 4;
    std::error_code ec;
    if (std::filesystem::file_size(path, ec) != sizeof h + bytes || ec) return nullptr;
    // The pixels are read straight into memory the surface then owns: a surface made with its
    // own pixels would first clear all of them, as much work again as the read.
    void* pixels = SDL_malloc(bytes);
    SDL_Surface* s = pixels ? SDL_CreateRGBSurfaceWithFormatFrom(pixels, static_cast<int>(h.width),
                                                                 static_cast<int>(h.height), 32,
                                                                 static_cast<int>(h.width * 4), SDL_PIXELFORMAT_RGBA32)
                            : nullptr;
    if (!s) {
        SDL_free(pixels);
        return nullptr;
    }
    s->flags &= ~static_cast<Uint32>(SDL_PREALLOC);  // SDL_FreeSurface frees the pixels too
    const bool whole = in.read(static_cast<char*>(pixels), static_cast<std::streamsize>(bytes)) &&
                       in.peek() == std::char_traits<char>::eof() && Hash64::Of(pixels, bytes) == h.pixelHash;
    if (whole) return s;
    SDL_FreeSurface(s);
    return nullptr;
}

bool PageCache::Store(const std::string& pngPath, const std::string& pngBytes, const SDL_Surface* rgba) const {
    if (!enabled() || !rgba || rgba->format->format != SDL_PIXELFORMAT_RGBA32 || rgba->pitch != rgba->w * 4) return false;
    std::error_code ec;
    std::filesystem::create_directories(m_folder, ec);
    const size_t bytes = static_cast<size_t>(rgba->pitch) * static_cast<size_t>(rgba->h);
    Header h;
    std::memcpy(h.magic, kMagic, sizeof kMagic);
    h.width = static_cast<uint32_t>(rgba->w);
    h.height = static_cast<uint32_t>(rgba->h);
    h.pngSize = pngBytes.size();
    h.pngHash = Hash64::Of(pngBytes.data(), pngBytes.size());
    h.pixelHash = Hash64::Of(rgba->pixels, bytes);
    const std::string entry = EntryPath(pngPath);
    // Written aside and renamed over the entry, so a reader never sees half of one.
    const std::string temp = entry + ".tmp-" + std::to_string(getpid()) + "-" +
                             std::to_string(std::hash<std::thread::id>()(std::this_thread::get_id()));
    bool ok = false;
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(&h), sizeof h);
        out.write(static_cast<const char*>(rgba->pixels), static_cast<std::streamsize>(bytes));
        ok = static_cast<bool>(out.flush());
    }
    ok = ok && std::rename(temp.c_str(), entry.c_str()) == 0;
    if (!ok) std::filesystem::remove(temp, ec);
    return ok;
}
