/*
 * Collects sprite surfaces, has AtlasLayout place them, and writes the pages and their index to a
 * folder. The calls go Add, then Pack, then Write. The entries, the items given to the layout and
 * the slots it returns share one index, which is how Write matches a sprite to its place. Write
 * saves the page images first, then deletes leftover pages, and writes atlas.json last.
 */
#include "AtlasPacker.h"

#include <SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>

namespace {

std::string PageName(int page) { return "atlas_" + std::to_string(page) + ".png"; }

}  // namespace

AtlasPacker::~AtlasPacker() {
    for (auto& item : m_items) SDL_FreeSurface(item.image);
}

// The surface must not be null, as Pack reads its size; it is freed in the destructor. Adding
// after Pack makes Write refuse until Pack runs again.
void AtlasPacker::Add(SvgInfo info, SDL_Surface* image, std::string group) {
    m_items.push_back(Entry{std::move(info), image, std::move(group)});
}

bool AtlasPacker::Pack(std::string& error) {
    std::vector<AtlasLayout::Item> items;
    items.reserve(m_items.size());
    // The layout works with the rasterized size, while Solo judges by the authored size, so the
    // raster scale does not change which sprites are solo.
    for (const auto& item : m_items) items.push_back({item.info.name, item.image->w, item.image->h, Solo(item), item.group});
    return m_layout.Pack(items, error);
}

void AtlasPacker::Blit(SDL_Surface* page, const Entry& item, const AtlasLayout::Slot& slot) const {
    SDL_Surface* src = item.image;
    const int w = src->w, h = src->h;
    auto* dst = static_cast<Uint32*>(page->pixels);
    const auto* in = static_cast<const Uint32*>(src->pixels);
    // SDL gives the pitch in bytes; with 4 bytes per pixel, the division turns it into a step in
    // pixels.
    const int dstPitch = page->pitch / 4, srcPitch = src->pitch / 4;
    // One pixel of extrusion around the sprite keeps bilinear sampling at the edges clean.
    for (int dy = -1; dy <= h; ++dy) {
        // Clamping repeats the nearest edge pixel outside the sprite: dy -1 reads row 0 and dy h
        // reads row h - 1. The border needs one free pixel per side, so two sprites kPad = 2 apart
        // fill the gap between them without overlapping.
        const int sy = std::clamp(dy, 0, h - 1);
        for (int dx = -1; dx <= w; ++dx) {
            const int sx = std::clamp(dx, 0, w - 1);
            dst[(slot.y + dy) * dstPitch + slot.x + dx] = in[sy * srcPitch + sx];
        }
    }
}

bool AtlasPacker::WritePage(const std::string& folder, int page, std::string& error) const {
    const auto& size = m_layout.pages()[static_cast<size_t>(page)];
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, size.w, size.h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        error = "cannot make page " + std::to_string(page) + ": " + SDL_GetError();
        return false;
    }
    // Zero is transparent black, which is what remains wherever no sprite or border is drawn.
    SDL_FillRect(surface, nullptr, 0);
    const auto& slots = m_layout.slots();
    for (size_t i = 0; i < m_items.size(); ++i)
        if (slots[i].page == page) Blit(surface, m_items[i], slots[i]);
    const std::string name = PageName(page);
    const bool ok = IMG_SavePNG(surface, (folder + "/" + name).c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!ok) error = "cannot write " + name + ": " + IMG_GetError();
    return ok;
}

// With 3 pages in the layout, atlas_3.png and atlas_4.png are deleted and atlas_0 to atlas_2 stay.
// A file that cannot be removed does not make Write fail.
void AtlasPacker::RemoveStalePages(const std::string& folder) const {
    // A page nobody lists would still be picked up by a packaging step that copies the folder.
    const std::regex pageFile("atlas_([0-9]{1,9})\\.png");
    const auto pageCount = m_layout.pages().size();
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string file = entry.path().filename().string();
        std::smatch m;
        if (!std::regex_match(file, m, pageFile)) continue;
        // The pattern's limit of nine digits keeps the number within an int, so stoi cannot throw.
        const int page = std::stoi(m[1].str());
        // Rebuilding the name leaves out files with leading zeros: atlas_007.png gives 7, whose
        // page name is atlas_7.png.
        if (file == PageName(page) && static_cast<size_t>(page) >= pageCount)
            std::filesystem::remove(entry.path(), ec);
    }
}

nlohmann::json AtlasPacker::GroupPages() const {
    nlohmann::json groups = nlohmann::json::object();
    const auto& owners = m_layout.pageGroups();
    // The first push_back turns a new, null entry into an array, giving for example {"menu": [0,
    // 2]}. Without named groups the object stays empty, and Write then omits the key.
    for (size_t p = 0; p < owners.size(); ++p)
        if (!owners[p].empty()) groups[owners[p]].push_back(p);
    return groups;
}

bool AtlasPacker::Write(const std::string& folder, float rasterScale, std::string& error) const {
    // Catches a missing Pack, a failed one (which leaves no slots) and sprites added since.
    if (m_layout.slots().size() != m_items.size()) {
        error = "the sprites were not packed before writing";
        return false;
    }
    nlohmann::json doc;
    doc["scale"] = rasterScale;
    doc["pages"] = nlohmann::json::array();
    const int pageCount = static_cast<int>(m_layout.pages().size());
    for (int p = 0; p < pageCount; ++p) {
        // Failing here returns before stale pages are deleted or atlas.json is touched.
        if (!WritePage(folder, p, error)) return false;
        doc["pages"].push_back(PageName(p));
    }
    RemoveStalePages(folder);
    // The game loads these pages only when a scene draws their picture.
    doc["solo"] = nlohmann::json::array();
    for (size_t k = 0; k < m_items.size(); ++k)
        if (Solo(m_items[k])) doc["solo"].push_back(m_layout.slots()[k].page);
    // A page of no group serves every scene.
    if (auto groups = GroupPages(); !groups.empty()) doc["groups"] = std::move(groups);
    auto& sprites = doc["sprites"];
    sprites = nlohmann::json::object();
    for (size_t k = 0; k < m_items.size(); ++k) {
        const auto& i = m_items[k].info;
        const auto& slot = m_layout.slots()[k];
        // x, y, w and h describe the sprite in page pixels without its extruded border; size is
        // the authored size. Names must be distinct, because a later sprite replaces an earlier
        // one of the same name.
        sprites[i.name] = {{"page", slot.page}, {"x", slot.x}, {"y", slot.y},
                           {"w", m_items[k].image->w}, {"h", m_items[k].image->h},
                           {"size", {i.width, i.height}}, {"pivot", i.pivot}, {"border", i.border}};
    }
    std::ofstream out(folder + "/atlas.json");
    out << doc.dump(1);
    // The stream keeps its error state, so a file that could not be opened is noticed here as
    // well.
    if (!out) error = "cannot write " + folder + "/atlas.json";
    return static_cast<bool>(out);
}
