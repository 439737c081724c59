/*
 * Turns the text of atlas.json into a sprite table and a page list, and works out which pages a
 * scene keeps. The public loads differ in how pixels are treated and meet in LoadText, which
 * empties the atlas, adds the pages and then reads the sprites, whose rectangles are checked
 * against the page sizes. A broken page list or document fails the load, while a bad sprite is
 * logged and left out. The current atlas and the generation are shared by all Atlas objects; the
 * generation rises on release as well as on load, so that holders of sprite pointers look them up
 * again.
 */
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
    // 3.0 passes and 3.5 fails. The range is tested before the cast, because converting a double
    // that does not fit an int is undefined.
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
        // Entries before a bad one are already written when false is returned, so a caller must
        // then discard out, as AddSprite does by dropping the sprite.
        out[i] = v.get<float>();
    }
    return true;
}

// The key whose value is of the wrong kind or out of range, or null when the sprite is sound.
const char* ReadSprite(const json& j, const AtlasPages& pages, Sprite& s) {
    if (!j.is_object()) return "sprite";
    // The default page 0 needs checking too: an atlas may list no page at all.
    if (!ReadInt(j, "page", 0, static_cast<double>(pages.size()) - 1, s.page) || s.page >= pages.size())
        return "page";
    const auto& page = pages.at(s.page);
    if (!ReadInt(j, "x", 0, page.width, s.x)) return "x";
    if (!ReadInt(j, "y", 0, page.height, s.y)) return "y";
    // The limit is what remains to the right of x: on a page 1024 wide with x at 1000, w may be at
    // most 24. That is why x and y are read before w and h.
    if (!ReadInt(j, "w", 0, page.width - s.x, s.w)) return "w";
    if (!ReadInt(j, "h", 0, page.height - s.y, s.h)) return "h";
    float v[4] = {0, 0, 0, 0};
    // ReadFloats accepts an absent member, so the one that is required needs its own test.
    if (!j.contains("size") || !ReadFloats(j, "size", 2, 0, kMaxAuthoredPx, v)) return "size";
    s.size = {v[0], v[1]};
    // Loads the default pivot into the buffer, which still holds the size; otherwise a sprite
    // without a pivot would take its size as one.
    v[0] = s.pivot.x, v[1] = s.pivot.y;
    if (!ReadFloats(j, "pivot", 2, -kMaxPivot, kMaxPivot, v)) return "pivot";
    s.pivot = {v[0], v[1]};
    if (!ReadFloats(j, "border", 4, 0, kMaxAuthoredPx, s.border)) return "border";
    return nullptr;
}

// A page is a file of the atlas folder itself.
bool IsPlainFileName(const std::string& name) {
    // Refuses both kinds of slash, so "small/a.png" fails while "a.png" passes.
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos;
}

}  // namespace

Atlas::Atlas(RenderBackend& backend) : m_pages(backend) {}

Atlas::~Atlas() {
    Release();
    // An atlas loaded earlier does not become current again; there is none until the next
    // successful load.
    if (g_current == this) g_current = nullptr;
}

Atlas* Atlas::Current() { return g_current; }
unsigned Atlas::generation() { return g_generation; }
void Atlas::MarkStale() { ++g_generation; }
std::string Atlas::DefaultFolder() { return KR_BUILD_ASSET_DIR; }

std::string Atlas::FolderForScreen(int width, const std::string& folder) {
    const std::string small = folder + "/small";
    // Opening the file is the test for whether the small atlas was built. Width 720 still gets it,
    // 721 does not.
    if (width <= kSmallScreenWidth && std::ifstream(small + "/atlas.json")) return small;
    return folder;
}

// Leaves g_current alone, so a current atlas whose reload fails stays current with no sprites.
// m_reportedMissing also survives, so a name already reported is not logged again after a reload.
void Atlas::Release() {
    ++g_generation;  // sprite pointers handed out so far go stale
    m_pages.Release();
    m_sprites.clear();
    m_hasGroups = false;
}

bool Atlas::Load(const std::string& folder) { return LoadFrom(folder, Pixels::All); }
bool Atlas::LoadOnDemand(const std::string& folder) { return LoadFrom(folder, Pixels::OnDemand); }
bool Atlas::LoadMetadataOnly(const std::string& folder) { return LoadFrom(folder, Pixels::None); }

bool Atlas::LoadMetadataFromText(const std::string& text, const std::string& folder) {
    return LoadText(text, folder, Pixels::None);
}

bool Atlas::LoadFrom(const std::string& folder, Pixels pixels) {
    std::ifstream file(folder + "/atlas.json", std::ios::binary);
    if (!file) {
        // Even a missing file empties the atlas, so sprites of the previous load do not linger.
        Release();
        Log::Error("atlas not found: " + folder + "/atlas.json");
        return false;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return LoadText(text.str(), folder, pixels);
}

bool Atlas::LoadText(const std::string& text, const std::string& folder, Pixels pixels) {
    Release();
    m_hasPixels = pixels != Pixels::None;
    m_pages.SetPixels(m_hasPixels);
    const std::string file = folder + "/atlas.json";
    try {
        const json doc = json::parse(text);
        if (!LoadPages(doc, folder, pixels)) return false;
        // A missing "sprites" member makes at() throw, which ends in the same handler as a syntax
        // error.
        for (const auto& [name, entry] : doc.at("sprites").items()) AddSprite(name, entry, file);
    } catch (const json::exception& e) {
        Log::Error("atlas " + file + " is broken: " + LogValue::Short(e.what(), 200));
        // Drops the pages and sprites added before the exception.
        Release();
        return false;
    }
    g_current = this;
    // Release has already raised it once: from 4, it becomes 5 there and 6 here.
    ++g_generation;
    return true;
}

bool Atlas::LoadPages(const json& doc, const std::string& folder, Pixels pixels) {
    // The names are checked in a pass of their own, so a bad one is refused before a single page
    // is added.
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
        if (!m_pages.Add(path)) return false;
    // Needs the pages in place, because indices are checked against their number, and must run
    // before MakeAll, which has to know the solo pages.
    ReadKinds(doc);
    // Inflating a page is most of the atlas's load: the shared pages all at once, each uploaded
    // as soon as it is there; the solo ones when they are first drawn.
    return pixels != Pixels::All || m_pages.MakeAll();
}

// Only listed pages wait or belong to a group; a number that names no page is no page of the atlas.
void Atlas::ReadKinds(const json& doc) {
    const auto page = [this](const json& index) -> AtlasPages::Page* {
        // Negative and fractional numbers are not unsigned in the parsed document. With 4 pages,
        // index 3 is accepted and 4 gives null.
        if (!index.is_number_unsigned() || index.get<size_t>() >= static_cast<size_t>(m_pages.size())) return nullptr;
        return &m_pages.at(index.get<int>());
    };
    if (auto it = doc.find("solo"); it != doc.end() && it->is_array())
        for (const auto& index : *it)
            if (AtlasPages::Page* p = page(index)) p->solo = true;
    auto groups = doc.find("groups");
    if (groups == doc.end() || !groups->is_object()) return;
    // Set even when the object is empty; PagesFor uses it to tell an unknown group from an atlas
    // without groups.
    m_hasGroups = true;
    for (const auto& [group, pages] : groups->items()) {
        if (!pages.is_array()) continue;
        // A page holds one group name, so if two groups list it, the later one in key order wins.
        for (const auto& index : pages)
            if (AtlasPages::Page* p = page(index)) p->group = group;
    }
}

void Atlas::AddSprite(const std::string& name, const json& entry, const std::string& file) {
    Sprite sprite;
    sprite.name = name;
    if (const char* bad = ReadSprite(entry, m_pages, sprite)) {
        // The key returned by ReadSprite also picks the value to log. The contains test must come
        // first, as indexing a const object with an absent key is undefined. "missing" also
        // appears when the atlas has no pages and the sprite names none, because the default page
        // 0 fails.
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
    // insert reports true the first time a name is added, which limits the log to one line.
    // AddPicturePages shares the set, so a name reported there stays silent here.
    if (m_reportedMissing.insert(name).second) Log::Error("missing sprite: " + name);
    return nullptr;
}

Vector2 Atlas::pageSize(int page) const {
    // The size (1, 1) lets a caller divide by it without meeting a zero.
    if (page < 0 || page >= pageCount()) return {1, 1};
    const AtlasPages::Page& p = m_pages.at(page);
    return {static_cast<float>(p.width), static_cast<float>(p.height)};
}

std::vector<int> Atlas::GroupPages(const std::string& group) const {
    std::vector<int> pages;
    // Pages without a group have an empty group name, so the empty test keeps them from being
    // returned as if they formed a group.
    for (int p = 0; p < m_pages.size(); ++p)
        if (!group.empty() && m_pages.at(p).group == group) pages.push_back(p);
    return pages;
}

// Two pictures on one page add that page twice; duplicates are not removed.
void Atlas::AddPicturePages(const std::vector<std::string>& names, std::vector<int>& into) const {
    for (const std::string& name : names) {
        auto it = m_sprites.find(name);
        if (it != m_sprites.end()) into.push_back(it->second.page);
        else if (m_reportedMissing.insert(name).second) Log::Error("missing sprite: " + name + " (a scene's picture)");
    }
}

// Take page 0 shared, page 1 in group "a" and page 2 solo. Without needs, 0 and 1 are kept and 2
// waits for its first draw. With needs naming "a", 0 and 1 are kept again, and 2 appears only if a
// sprite on it is listed in pictures (kept) or mayShow (on first draw).
PageChoice Atlas::PagesFor(const PageNeeds* needs) const {
    PageChoice choice;
    for (int p = 0; p < m_pages.size(); ++p) {
        const AtlasPages::Page& page = m_pages.at(p);
        const bool everyScene = !page.solo && page.group.empty();
        if (everyScene || (!needs && !page.solo)) choice.kept.push_back(p);
        else if (!needs) choice.onFirstDraw.push_back(p);
    }
    if (!needs) return choice;
    for (const std::string& group : needs->groups) {
        const std::vector<int> pages = GroupPages(group);
        if (pages.empty() && m_hasGroups) Log::Error("atlas: no page group '" + group + "'");
        // Being in a needed group does not keep a solo page; one of its sprites has to be named.
        for (int p : pages)
            if (!m_pages.at(p).solo) choice.kept.push_back(p);
    }
    AddPicturePages(needs->pictures, choice.kept);
    AddPicturePages(needs->mayShow, choice.onFirstDraw);
    return choice;
}

// Kept pages come first, then those awaiting a first draw; a page found in both lists appears
// twice.
std::vector<int> Atlas::All(const PageChoice& choice) {
    std::vector<int> pages = choice.kept;
    pages.insert(pages.end(), choice.onFirstDraw.begin(), choice.onFirstDraw.end());
    return pages;
}
