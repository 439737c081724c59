#pragma once
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/Vector2.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/Sprite.h"

struct SDL_Surface;

/// The sprites of the game's texture atlas (atlas.json and its atlas_N.png pages, made by the
/// build) as textures of one backend. The last loaded atlas is the current one, which sprite
/// names are looked up in.
class Atlas {
public:
    explicit Atlas(RenderBackend& backend);
    ~Atlas();
    Atlas(const Atlas&) = delete;
    Atlas& operator=(const Atlas&) = delete;

    /// The atlas that sprite names resolve against (null before any load).
    static Atlas* Current();
    /// Grows at every successful load anywhere, so cached sprite pointers know to look again.
    static unsigned generation();
    /// Grows the generation without a load, for a change in how names resolve.
    static void MarkStale();
    /// The folder of the build's atlas (build/<preset>/assets).
    static std::string DefaultFolder();
    /// The largest screen width (pixels) served by the small atlas.
    static constexpr int kSmallScreenWidth = 720;
    /// The atlas for a screen of that width: the small one (sprites at 1x, in `small/` of the
    /// folder) up to kSmallScreenWidth when it was built, else the folder's own (2x).
    static std::string FolderForScreen(int width, const std::string& folder = DefaultFolder());

    /// Reads atlas.json and its pages from the folder and becomes current; false (and a logged
    /// error) when the files are missing or broken.
    bool Load(const std::string& folder = DefaultFolder());
    /// As Load, but only the sprite table and the page sizes: no pixels are decoded and pages get
    /// no texture (0), for runs that never draw. Lookups, sizes and missing-name logs are the same.
    bool LoadMetadataOnly(const std::string& folder = DefaultFolder());
    /// As LoadMetadataOnly, with the text of atlas.json given (the pages are still measured in
    /// the folder): the parser on its own, for the fuzz target.
    bool LoadMetadataFromText(const std::string& text, const std::string& folder);
    /// Keeps decoded pages in that folder for the next Load (PageCache); empty keeps none.
    void SetPageCache(std::string folder) { m_cacheFolder = std::move(folder); }
    /// False after LoadMetadataOnly: the pages have no textures to draw with.
    bool hasPixels() const { return m_hasPixels; }
    /// The sprite of that name, or null; a missing name is logged as an error once per name.
    const Sprite* Find(const std::string& name) const;
    /// True when the atlas holds the name (nothing is logged).
    bool Has(const std::string& name) const { return m_sprites.count(name) != 0; }
    int spriteCount() const { return static_cast<int>(m_sprites.size()); }
    int pageCount() const { return static_cast<int>(m_pages.size()); }
    /// The page's texture; a page of its own sprite alone (atlas.json lists it under "solo") is
    /// decoded on the first call, so only the full-screen pictures a scene shows take memory.
    TextureId pageTexture(int page) const;
    /// Pages whose texture is made (those not yet asked for, of the solo ones, are not).
    int pagesLoaded() const;
    /// Texels of the page (for texture coordinates); (1, 1) for an unknown page.
    Vector2 pageSize(int page) const;

private:
    struct Page {
        TextureId texture = 0;
        int width = 1;
        int height = 1;
        std::string lazyPath;  // set while a solo page waits to be asked for
    };
    RenderBackend& m_backend;
    std::unordered_map<std::string, Sprite> m_sprites;  // nodes never move: Sprite pointers stay valid
    mutable std::vector<Page> m_pages;  // a solo page is made when first drawn, from a const atlas
    mutable std::unordered_set<std::string> m_reportedMissing;
    bool m_hasPixels = false;
    std::string m_cacheFolder;

    bool LoadFrom(const std::string& folder, bool withPixels);
    bool LoadText(const std::string& text, const std::string& folder, bool withPixels);
    bool LoadPages(const nlohmann::json& doc, const std::string& folder, bool withPixels);
    bool DecodePages(const std::vector<std::string>& paths, const std::vector<bool>& solo);
    void LoadSoloPage(Page& page) const;
    void AddSprite(const std::string& name, const nlohmann::json& entry, const std::string& file);
    /// Makes a page's texture from its decoded pixels and frees them; null pixels log the error.
    bool UploadPage(SDL_Surface* rgba, const std::string& path, const std::string& error, Page& page) const;
    bool LoadPageSize(const std::string& path);
    void Release();
};
