#pragma once
#include <SDL.h>

#include <string>
#include <vector>

#include "SvgInfo.h"

/// Packs rasterized sprites into square pages with shelf packing, padded and edge-extruded so that
/// filtering never bleeds a neighbour into a sprite.
class AtlasPacker {
public:
    struct Placed {
        SvgInfo info;
        SDL_Surface* image = nullptr;
        int page = 0;
        int x = 0;
        int y = 0;
    };

    explicit AtlasPacker(int pageSize) : m_pageSize(pageSize) {}
    ~AtlasPacker();

    /// Takes ownership of the surface (RGBA32).
    void Add(SvgInfo info, SDL_Surface* image);
    /// Places every sprite; false when a sprite is larger than a page.
    bool Pack(std::string& error);
    /// Writes atlas_N.png pages and atlas.json into the folder.
    bool Write(const std::string& folder, float rasterScale, std::string& error) const;

private:
    static constexpr int kPad = 2;
    int m_pageSize;
    int m_pageCount = 0;
    std::vector<Placed> m_items;

    void Blit(SDL_Surface* page, const Placed& item) const;
};
