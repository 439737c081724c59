#include "AtlasPacker.h"

#include <SDL_image.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

AtlasPacker::~AtlasPacker() {
    for (auto& item : m_items) SDL_FreeSurface(item.image);
}

void AtlasPacker::Add(SvgInfo info, SDL_Surface* image) {
    m_items.push_back(Placed{std::move(info), image});
}

bool AtlasPacker::Pack(std::string& error) {
    std::stable_sort(m_items.begin(), m_items.end(), [](const Placed& a, const Placed& b) {
        return a.image->h > b.image->h;
    });
    int page = 0, x = kPad, y = kPad, shelfHeight = 0;
    for (auto& item : m_items) {
        const int w = item.image->w, h = item.image->h;
        if (w + 2 * kPad > m_pageSize || h + 2 * kPad > m_pageSize) {
            error = item.info.name + ": " + std::to_string(w) + "x" + std::to_string(h) +
                    " does not fit an atlas page";
            return false;
        }
        if (x + w + kPad > m_pageSize) {
            x = kPad;
            y += shelfHeight + kPad;
            shelfHeight = 0;
        }
        if (y + h + kPad > m_pageSize) {
            ++page;
            x = kPad;
            y = kPad;
            shelfHeight = 0;
        }
        item.page = page;
        item.x = x;
        item.y = y;
        x += w + kPad;
        shelfHeight = std::max(shelfHeight, h);
    }
    m_pageCount = m_items.empty() ? 0 : page + 1;
    return true;
}

void AtlasPacker::Blit(SDL_Surface* page, const Placed& item) const {
    SDL_Surface* src = item.image;
    const int w = src->w, h = src->h;
    auto* dst = static_cast<Uint32*>(page->pixels);
    const auto* in = static_cast<const Uint32*>(src->pixels);
    const int dstPitch = page->pitch / 4, srcPitch = src->pitch / 4;
    // One pixel of extrusion around the sprite keeps bilinear sampling at the edges clean.
    for (int dy = -1; dy <= h; ++dy) {
        const int sy = std::clamp(dy, 0, h - 1);
        for (int dx = -1; dx <= w; ++dx) {
            const int sx = std::clamp(dx, 0, w - 1);
            dst[(item.y + dy) * dstPitch + item.x + dx] = in[sy * srcPitch + sx];
        }
    }
}

bool AtlasPacker::Write(const std::string& folder, float rasterScale, std::string& error) const {
    nlohmann::json doc;
    doc["scale"] = rasterScale;
    doc["pages"] = nlohmann::json::array();
    for (int p = 0; p < m_pageCount; ++p) {
        SDL_Surface* page = SDL_CreateRGBSurfaceWithFormat(0, m_pageSize, m_pageSize, 32,
                                                           SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(page, nullptr, 0);
        for (const auto& item : m_items) if (item.page == p) Blit(page, item);
        const std::string name = "atlas_" + std::to_string(p) + ".png";
        const bool ok = IMG_SavePNG(page, (folder + "/" + name).c_str()) == 0;
        SDL_FreeSurface(page);
        if (!ok) {
            error = "cannot write " + name + ": " + IMG_GetError();
            return false;
        }
        doc["pages"].push_back(name);
    }
    auto& sprites = doc["sprites"];
    sprites = nlohmann::json::object();
    for (const auto& item : m_items) {
        const auto& i = item.info;
        sprites[i.name] = {{"page", item.page}, {"x", item.x}, {"y", item.y},
                           {"w", item.image->w}, {"h", item.image->h},
                           {"size", {i.width, i.height}}, {"pivot", i.pivot}, {"border", i.border}};
    }
    std::ofstream out(folder + "/atlas.json");
    out << doc.dump(1);
    return static_cast<bool>(out);
}
