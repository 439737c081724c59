#include "platform/render/Atlas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace {
Atlas* g_current = nullptr;
unsigned g_generation = 0;

Sprite ParseSprite(const std::string& name, const nlohmann::json& j) {
    Sprite s;
    s.name = name;
    s.page = j.value("page", 0);
    s.x = j.value("x", 0);
    s.y = j.value("y", 0);
    s.w = j.value("w", 0);
    s.h = j.value("h", 0);
    const auto& size = j.at("size");
    s.size = {size.at(0).get<float>(), size.at(1).get<float>()};
    if (j.contains("pivot")) s.pivot = {j["pivot"].at(0).get<float>(), j["pivot"].at(1).get<float>()};
    if (j.contains("border"))
        for (size_t i = 0; i < 4; ++i) s.border[i] = j["border"].at(i).get<float>();
    return s;
}

uint32_t BigEndian32(const unsigned char* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

// A PNG starts with its signature and then the IHDR chunk, whose first fields are the width and
// height: reading 24 bytes is enough to know the page size without inflating any pixels.
bool ReadPngSize(const std::string& path, int& width, int& height) {
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    unsigned char head[24];
    std::ifstream file(path, std::ios::binary);
    if (!file.read(reinterpret_cast<char*>(head), sizeof head)) return false;
    if (std::memcmp(head, kSignature, sizeof kSignature) != 0 || std::memcmp(head + 12, "IHDR", 4) != 0) return false;
    const uint32_t w = BigEndian32(head + 16), h = BigEndian32(head + 20);
    if (w == 0 || h == 0 || w > (1u << 24) || h > (1u << 24)) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}
}  // namespace

Atlas::Atlas(RenderBackend& backend) : m_backend(backend) {}

Atlas::~Atlas() {
    Release();
    if (g_current == this) g_current = nullptr;
}

Atlas* Atlas::Current() { return g_current; }
unsigned Atlas::generation() { return g_generation; }
std::string Atlas::DefaultFolder() { return KR_BUILD_ASSET_DIR; }

void Atlas::Release() {
    ++g_generation;  // sprite pointers handed out so far go stale
    for (const Page& p : m_pages) m_backend.DestroyTexture(p.texture);
    m_pages.clear();
    m_sprites.clear();
}

bool Atlas::LoadPage(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    SDL_Surface* rgba = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    SDL_FreeSurface(loaded);
    if (!rgba) {
        Log::Error("atlas page " + path + " cannot be read: " + IMG_GetError());
        return false;
    }
    Page page;
    page.width = rgba->w;
    page.height = rgba->h;
    page.texture = m_backend.CreateTexture(rgba->w, rgba->h, static_cast<const uint8_t*>(rgba->pixels),
                                           rgba->pitch, TextureFilter::Linear);
    SDL_FreeSurface(rgba);
    m_pages.push_back(page);
    return page.texture != 0;
}

bool Atlas::LoadPageSize(const std::string& path) {
    Page page;
    if (!ReadPngSize(path, page.width, page.height)) {
        Log::Error("atlas page " + path + " cannot be read: not a PNG");
        return false;
    }
    m_pages.push_back(page);
    return true;
}

bool Atlas::Load(const std::string& folder) { return LoadFrom(folder, true); }
bool Atlas::LoadMetadataOnly(const std::string& folder) { return LoadFrom(folder, false); }

bool Atlas::LoadFrom(const std::string& folder, bool withPixels) {
    Release();
    m_hasPixels = withPixels;
    std::ifstream file(folder + "/atlas.json");
    if (!file) {
        Log::Error("atlas not found: " + folder + "/atlas.json");
        return false;
    }
    try {
        const nlohmann::json doc = nlohmann::json::parse(file);
        for (const auto& page : doc.at("pages")) {
            const std::string path = folder + "/" + page.get<std::string>();
            if (!(withPixels ? LoadPage(path) : LoadPageSize(path))) return false;
        }
        for (const auto& [name, entry] : doc.at("sprites").items()) m_sprites.emplace(name, ParseSprite(name, entry));
    } catch (const nlohmann::json::exception& e) {
        Log::Error("atlas " + folder + "/atlas.json is broken: " + e.what());
        Release();
        return false;
    }
    g_current = this;
    ++g_generation;
    return true;
}

const Sprite* Atlas::Find(const std::string& name) const {
    auto it = m_sprites.find(name);
    if (it != m_sprites.end()) return &it->second;
    if (m_reportedMissing.insert(name).second) Log::Error("missing sprite: " + name);
    return nullptr;
}

TextureId Atlas::pageTexture(int page) const {
    return page >= 0 && page < pageCount() ? m_pages[static_cast<size_t>(page)].texture : 0;
}

Vector2 Atlas::pageSize(int page) const {
    if (page < 0 || page >= pageCount()) return {1, 1};
    const Page& p = m_pages[static_cast<size_t>(page)];
    return {static_cast<float>(p.width), static_cast<float>(p.height)};
}
