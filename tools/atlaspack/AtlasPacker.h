#pragma once
#include <SDL.h>

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

#include "AtlasLayout.h"
#include "SvgInfo.h"

/// Packs rasterized sprites into atlas pages (MaxRects, padded and edge-extruded so that filtering
/// never bleeds a neighbour into a sprite) and writes them with atlas.json.
class AtlasPacker {
public:
    /// Sprites of at least `soloArea` authored pixels (0: none) get pages of their own.
    explicit AtlasPacker(int pageSize, float soloArea = 0) : m_layout(pageSize, kPad), m_soloArea(soloArea) {}
    ~AtlasPacker();
    AtlasPacker(const AtlasPacker&) = delete;
    AtlasPacker& operator=(const AtlasPacker&) = delete;

    /// Takes ownership of the surface (RGBA32). Sprites of different groups go on different
    /// pages; atlas.json lists the pages of each named group.
    void Add(SvgInfo info, SDL_Surface* image, std::string group = {});
    /// Places every sprite; false when a sprite is larger than a page.
    bool Pack(std::string& error);
    /// Writes atlas_N.png pages and atlas.json into the folder and deletes pages left there by an
    /// earlier atlas with more pages.
    bool Write(const std::string& folder, float rasterScale, std::string& error) const;
    /// Where the sprites went.
    const AtlasLayout& layout() const { return m_layout; }

private:
    struct Entry {
        SvgInfo info;
        SDL_Surface* image = nullptr;
        std::string group;
    };

    static constexpr int kPad = 2;
    AtlasLayout m_layout;
    float m_soloArea;
    std::vector<Entry> m_items;

    bool WritePage(const std::string& folder, int page, std::string& error) const;
    void Blit(SDL_Surface* page, const Entry& item, const AtlasLayout::Slot& slot) const;
    void RemoveStalePages(const std::string& folder) const;
    nlohmann::json GroupPages() const;
    bool Solo(const Entry& item) const { return m_soloArea > 0 && item.info.width * item.info.height >= m_soloArea; }
};
