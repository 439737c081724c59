#include "platform/render/Atlas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/core/LogValue.h"
#include "platform/render/PageDecoder.h"

namespace {
Atlas* g_current = nullptr;
unsigned g_generation = 0;

using nlohmann::json;

// The atlas is made by our packer, so these bounds only keep a damaged or hostile file from
// handing the renderer values it cannot use.
constexpr double kMaxAuthoredPx = 100000;
constexpr double kMaxPivot = 1000;

// An integral number member in [lo, hi] into out; an absent member leaves out as it is.
bool ReadInt(const json& j, const char* key, double lo, double hi, int& out) {
    auto it = j.find(key);
    if (it == j.end()) return true;
    if (!it->is_number()) return false;
    const double v = it->get<double>();
    if (!(v >= lo && v <= hi) || v != std::floor(v)) return false;
    out = static_cast<int>(v);
    return true;
}

// A member that is a list of `count` numbers in [lo, hi] into out; absent leaves out as it is.
bool ReadFloats(const json& j, const char* key, size_t count, double lo, double hi, float* out) {
    auto it = j.find(key);
    if (it == j.end()) return true;
    if (!it->is_array() || it->size() != count) return false;
    for (size_t i = 0; i < count; ++i) {
        const json& v = (*it)[i];
        if (!v.is_number() || !(v.get<double>() >= lo && v.get<double>() <= hi)) return false;
        out[i] = v.get<float>();
    }
    return true;
}

// The key whose value is of the wrong kind or out of range, or null when the sprite is sound.
template <typename Pages>
const char* ReadSprite(const json& j, const Pages& pages, Sprite& s) {
    if (!j.is_object()) return "sprite";
    // The default page 0 needs checking too: an atlas may list no page at all.
    if (!ReadInt(j, "page", 0, static_cast<double>(pages.size()) - 1, s.page) ||
        static_cast<size_t>(s.page) >= pages.size())
        return "page";
    const auto& page = pages[static_cast<size_t>(s.page)];
    if (!ReadInt(j, "x", 0, page.width, s.x)) return "x";
    if (!ReadInt(j, "y", 0, page.height, s.y)) return "y";
    if (!ReadInt(j, "w", 0, page.width - s.x, s.w)) return "w";
    if (!ReadInt(j, "h", 0, page.height - s.y, s.h)) return "h";
    float v[4] = {0, 0, 0, 0};
    if (!j.contains("size") || !ReadFloats(j, "size", 2, 0, kMaxAuthoredPx, v)) return "size";
    s.size = {v[0], v[1]};
    v[0] = s.pivot.x, v[1] = s.pivot.y;
    if (!ReadFloats(j, "pivot", 2, -kMaxPivot, kMaxPivot, v)) return "pivot";
    s.pivot = {v[0], v[1]};
    if (!ReadFloats(j, "border", 4, 0, kMaxAuthoredPx, s.border)) return "border";
    return nullptr;
}

// A page is a file of the atlas folder itself.
bool IsPlainFileName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos;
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
void Atlas::MarkStale() { ++g_generation; }
std::string Atlas::DefaultFolder() { return KR_BUILD_ASSET_DIR; }

std::string Atlas::FolderForScreen(int width, const std::string& folder) {
    const std::string small = folder + "/small";
    if (width <= kSmallScreenWidth && std::ifstream(small + "/atlas.json")) return small;
    return folder;
}

void Atlas::Release() {
    ++g_generation;  // sprite pointers handed out so far go stale
    for (const Page& p : m_pages) m_backend.DestroyTexture(p.texture);
    m_pages.clear();
    m_sprites.clear();
}

bool Atlas::UploadPage(SDL_Surface* rgba, const std::string& path, const std::string& error, Page& page) const {
    if (!rgba) {
        Log::Error("atlas page " + path + " cannot be read: " + error);
        return false;
    }
    page.width = rgba->w;
    page.height = rgba->h;
    page.texture = m_backend.CreateTexture(rgba->w, rgba->h, static_cast<const uint8_t*>(rgba->pixels),
                                           rgba->pitch, TextureFilter::Linear);
    SDL_FreeSurface(rgba);  // the texture has its own copy
    return page.texture != 0;
}

bool Atlas::LoadPageSize(const std::string& path) {
    Page page;
    // A header whose size disagrees with the pixels is caught when the page is decoded: the
    // texture then takes the decoded size.
    if (!ReadPngSize(path, page.width, page.height)) {
        Log::Error("atlas page " + path + " cannot be read: not a PNG");
        return false;
    }
    m_pages.push_back(page);
    return true;
}

bool Atlas::Load(const std::string& folder) { return LoadFrom(folder, true); }
bool Atlas::LoadMetadataOnly(const std::string& folder) { return LoadFrom(folder, false); }

bool Atlas::LoadMetadataFromText(const std::string& text, const std::string& folder) {
    return LoadText(text, folder, false);
}

bool Atlas::LoadFrom(const std::string& folder, bool withPixels) {
    std::ifstream file(folder + "/atlas.json", std::ios::binary);
    if (!file) {
        Release();
        Log::Error("atlas not found: " + folder + "/atlas.json");
        return false;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return LoadText(text.str(), folder, withPixels);
}

bool Atlas::LoadText(const std::string& text, const std::string& folder, bool withPixels) {
    Release();
    m_hasPixels = withPixels;
    const std::string file = folder + "/atlas.json";
    try {
        const json doc = json::parse(text);
        if (!LoadPages(doc, folder, withPixels)) return false;
        for (const auto& [name, entry] : doc.at("sprites").items()) AddSprite(name, entry, file);
    } catch (const json::exception& e) {
        Log::Error("atlas " + file + " is broken: " + LogValue::Short(e.what(), 200));
        Release();
        return false;
    }
    g_current = this;
    ++g_generation;
    return true;
}

bool Atlas::LoadPages(const json& doc, const std::string& folder, bool withPixels) {
    std::vector<std::string> paths;
    for (const auto& page : doc.at("pages")) {
        const std::string name = page.get<std::string>();
        if (!IsPlainFileName(name)) {
            Log::Error("atlas " + folder + "/atlas.json: page '" + LogValue::Short(name) +
                       "' is not a file of the atlas folder");
            return false;
        }
        paths.push_back(folder + "/" + name);
    }
    for (const std::string& path : paths)
        if (!LoadPageSize(path)) return false;
    if (!withPixels) return true;
    // Only listed pages wait; a number that names no page is no page of the atlas.
    std::vector<bool> solo(paths.size(), false);
    if (auto it = doc.find("solo"); it != doc.end() && it->is_array())
        for (const auto& index : *it)
            if (index.is_number_unsigned() && index.get<size_t>() < solo.size()) solo[index.get<size_t>()] = true;
    return DecodePages(paths, solo);
}

// Inflating a page is most of the atlas's load: the shared pages all at once, each uploaded as
// soon as it is there; the solo ones when they are first drawn.
bool Atlas::DecodePages(const std::vector<std::string>& paths, const std::vector<bool>& solo) {
    std::vector<std::string> now;
    for (size_t i = 0; i < paths.size(); ++i) {
        if (solo[i]) m_pages[i].lazyPath = paths[i];
        else now.push_back(paths[i]);
    }
    PageDecoder decoder(now, m_cacheFolder);
    size_t taken = 0;
    for (size_t i = 0; i < paths.size(); ++i) {
        if (solo[i]) continue;
        std::string error;
        SDL_Surface* rgba = decoder.Take(taken++, error);
        if (!UploadPage(rgba, paths[i], error, m_pages[i])) return false;
    }
    return true;
}

void Atlas::LoadSoloPage(Page& page) const {
    const std::string path = page.lazyPath;
    page.lazyPath.clear();  // asked for once: a page that cannot be read is logged once
    PageDecoder decoder({path}, m_cacheFolder);
    std::string error;
    SDL_Surface* rgba = decoder.Take(0, error);
    UploadPage(rgba, path, error, page);
}

void Atlas::AddSprite(const std::string& name, const json& entry, const std::string& file) {
    Sprite sprite;
    sprite.name = name;
    if (const char* bad = ReadSprite(entry, m_pages, sprite)) {
        const std::string value = entry.is_object() && entry.contains(bad) ? entry[bad].dump() : "missing";
        Log::Error("atlas " + file + ": sprite '" + LogValue::Short(name) + "' left out: '" + bad + "' is " +
                   LogValue::Short(value));
        return;
    }
    m_sprites.emplace(name, sprite);
}

const Sprite* Atlas::Find(const std::string& name) const {
    auto it = m_sprites.find(name);
    if (it != m_sprites.end()) return &it->second;
    if (m_reportedMissing.insert(name).second) Log::Error("missing sprite: " + name);
    return nullptr;
}

TextureId Atlas::pageTexture(int page) const {
    if (page < 0 || page >= pageCount()) return 0;
    Page& p = m_pages[static_cast<size_t>(page)];
    if (!p.lazyPath.empty()) LoadSoloPage(p);
    return p.texture;
}

int Atlas::pagesLoaded() const {
    int loaded = 0;
    for (const Page& p : m_pages) loaded += p.texture != 0 ? 1 : 0;
    return loaded;
}

Vector2 Atlas::pageSize(int page) const {
    if (page < 0 || page >= pageCount()) return {1, 1};
    const Page& p = m_pages[static_cast<size_t>(page)];
    return {static_cast<float>(p.width), static_cast<float>(p.height)};
}
