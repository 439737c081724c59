#include "platform/render/AtlasPages.h"

#include <SDL.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <cstring>
#include <fstream>

#include "platform/core/Log.h"

namespace {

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

bool AtlasPages::Add(const std::string& path) {
    Page page;
    page.path = path;
    // A header whose size disagrees with the pixels is caught when the page is decoded: the
    // texture then takes the decoded size.
    if (!ReadPngSize(path, page.width, page.height)) {
        Log::Error("atlas page " + path + " cannot be read: not a PNG");
        return false;
    }
    m_pages.push_back(page);
    m_states.emplace_back();
    return true;
}

void AtlasPages::Release() {
    for (const Page& p : m_pages) m_backend.DestroyTexture(p.texture);
    m_pages.clear();
    m_states.clear();
    m_scene.clear();
    m_firstFrame = false;
}

bool AtlasPages::MakeAll() {
    std::vector<int> shared;
    for (int p = 0; p < size(); ++p) {
        if (m_pages[static_cast<size_t>(p)].solo) continue;
        shared.push_back(p);
        m_states[static_cast<size_t>(p)].role = Role::Kept;
    }
    StartDecodes(shared);
    for (int p : shared)
        if (!Make(p)) return false;
    GiveBackFreedMemory();
    return true;
}

void AtlasPages::DecodeAhead(const std::vector<int>& pages) {
    for (int p : pages)
        if (p >= 0 && p < size()) m_states[static_cast<size_t>(p)].wanted = m_scenes;
    StartDecodes(pages);
}

void AtlasPages::StartDecodes(const std::vector<int>& pages) {
    if (!m_pixels) return;
    for (int p : pages) {
        if (p < 0 || p >= size()) continue;
        State& s = m_states[static_cast<size_t>(p)];
        if (m_pages[static_cast<size_t>(p)].texture != 0 || s.ahead.valid() || s.failed) continue;
        s.ahead = PageDecoder::Start(m_pages[static_cast<size_t>(p)].path, m_cacheFolder);
    }
}

std::vector<PageFuture> AtlasPages::Decoding(const std::vector<int>& pages) const {
    std::vector<PageFuture> running;
    for (int p : pages)
        if (p >= 0 && p < size() && m_states[static_cast<size_t>(p)].ahead.valid())
            running.push_back(m_states[static_cast<size_t>(p)].ahead);
    return running;
}

void AtlasPages::Keep(const PageChoice& choice, const std::string& scene) {
    const int asked = m_scenes++;
    m_scene = scene;
    m_firstFrame = true;
    std::vector<Role> roles(m_pages.size(), Role::Unused);
    for (int p : choice.onFirstDraw)
        if (p >= 0 && p < size()) roles[static_cast<size_t>(p)] = Role::OnFirstDraw;
    for (int p : choice.kept)
        if (p >= 0 && p < size()) roles[static_cast<size_t>(p)] = Role::Kept;
    for (int p = 0; p < size(); ++p) {
        State& s = m_states[static_cast<size_t>(p)];
        s.role = roles[static_cast<size_t>(p)];
        // A page asked for by a load since the last switch is for the scene after this one (a
        // loading screen's target); one that no scene took since is let go. A picture made when
        // first drawn is made again only if this scene draws it.
        if (s.role == Role::Kept || s.wanted == asked) continue;
        m_backend.DestroyTexture(m_pages[static_cast<size_t>(p)].texture);
        m_pages[static_cast<size_t>(p)].texture = 0;
        if (s.role == Role::Unused) s.ahead = {};
    }
    StartDecodes(choice.kept);  // all at once, each uploaded as soon as it is there
    for (int p : choice.kept) Make(p);
    GiveBackFreedMemory();
}

TextureId AtlasPages::Texture(int page, const std::string& sprite) {
    if (page < 0 || page >= size()) return 0;
    Page& p = m_pages[static_cast<size_t>(page)];
    if (p.texture != 0 || !m_pixels) return p.texture;
    State& s = m_states[static_cast<size_t>(page)];
    if (s.failed) return 0;
    if (s.role == Role::Unused) {
        Log::Warning("atlas: sprite '" + sprite + "' drawn in scene '" + m_scene + "' from page " +
                     std::to_string(page) + (p.group.empty() ? std::string() : " of group '" + p.group + "'") +
                     ", which the scene does not keep; loaded now");
        s.role = Role::Kept;
    }
    Make(page);
    return p.texture;
}

void AtlasPages::FrameDrawn() {
    if (!m_firstFrame) return;
    m_firstFrame = false;
    bool dropped = false;
    for (int p = 0; p < size(); ++p) {
        State& s = m_states[static_cast<size_t>(p)];
        if (s.role != Role::OnFirstDraw || m_pages[static_cast<size_t>(p)].texture != 0 || !s.ahead.valid()) continue;
        s.ahead = {};
        dropped = true;
    }
    if (dropped) GiveBackFreedMemory();
}

int AtlasPages::loaded() const {
    int count = 0;
    for (const Page& p : m_pages) count += p.texture != 0 ? 1 : 0;
    return count;
}

int AtlasPages::decodedAhead() const {
    int count = 0;
    for (const State& s : m_states) count += s.ahead.valid() ? 1 : 0;
    return count;
}

bool AtlasPages::Make(int page) {
    Page& p = m_pages[static_cast<size_t>(page)];
    State& s = m_states[static_cast<size_t>(page)];
    if (p.texture != 0) return true;
    if (!m_pixels || s.failed) return false;
    if (!s.ahead.valid()) s.ahead = PageDecoder::Start(p.path, m_cacheFolder);
    const PageFuture decode = std::move(s.ahead);
    s.ahead = {};
    return Upload(page, decode.get());
}

bool AtlasPages::Upload(int page, const DecodedPage& decoded) {
    Page& p = m_pages[static_cast<size_t>(page)];
    SDL_Surface* rgba = decoded.surface.get();
    if (!rgba) {
        m_states[static_cast<size_t>(page)].failed = true;  // logged once
        Log::Error("atlas page " + p.path + " cannot be read: " + decoded.error);
        return false;
    }
    p.width = rgba->w;
    p.height = rgba->h;
    p.texture = m_backend.CreateTexture(rgba->w, rgba->h, static_cast<const uint8_t*>(rgba->pixels), rgba->pitch,
                                        TextureFilter::Linear);
    return p.texture != 0;
}

void AtlasPages::GiveBackFreedMemory() {
#if defined(__GLIBC__)
    // A page's pixels are blocks of megabytes, freed once uploaded; the allocator keeps what it
    // freed (the threads' arenas too) unless told to give it back.
    malloc_trim(0);
#endif
}
