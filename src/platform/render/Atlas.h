#pragma once
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/Vector2.h"
#include "platform/render/AtlasPages.h"
#include "platform/render/PageNeeds.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/Sprite.h"

/// The sprites of the game's texture atlas (atlas.json and its atlas_N.png pages, made by the
/// build) as textures of one backend. The last loaded atlas is the current one, which sprite
/// names are looked up in. The pages are in groups (atlas.json's "groups"), so that a scene
/// keeps only those it draws from (KeepFor); a page of no group serves every scene.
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
    /// As Load, but no page is decoded until a scene keeps it (KeepFor) or a sprite of it is drawn.
    bool LoadOnDemand(const std::string& folder = DefaultFolder());
    /// As Load, but only the sprite table and the page sizes: no pixels are decoded and pages get
    /// no texture (0), for runs that never draw. Lookups, sizes and missing-name logs are the same.
    bool LoadMetadataOnly(const std::string& folder = DefaultFolder());
    /// As LoadMetadataOnly, with the text of atlas.json given (the pages are still measured in
    /// the folder): the parser on its own, for the fuzz target.
    bool LoadMetadataFromText(const std::string& text, const std::string& folder);
    /// Keeps decoded pages in that folder for the next Load (PageCache); empty keeps none.
    void SetPageCache(std::string folder) { m_pages.SetCacheFolder(std::move(folder)); }
    /// False after LoadMetadataOnly: the pages have no textures to draw with.
    bool hasPixels() const { return m_hasPixels; }
    /// The sprite of that name, or null; a missing name is logged as an error once per name.
    const Sprite* Find(const std::string& name) const;
    /// True when the atlas holds the name (nothing is logged).
    bool Has(const std::string& name) const { return m_sprites.count(name) != 0; }
    int spriteCount() const { return static_cast<int>(m_sprites.size()); }
    int pageCount() const { return m_pages.size(); }
    /// The page's texture, made on the first call when it has none yet: a page of its own sprite
    /// alone (atlas.json lists it under "solo") is decoded only when drawn, so only the
    /// full-screen pictures a scene shows take memory.
    TextureId pageTexture(int page) const { return m_pages.Texture(page, std::string()); }
    /// The texture of the sprite's page: as pageTexture, and a page the current scene does not
    /// keep is logged once, naming the sprite.
    TextureId SpriteTexture(const Sprite& sprite) const { return m_pages.Texture(sprite.page, sprite.name); }
    /// Pages whose texture is made.
    int pagesLoaded() const { return m_pages.loaded(); }
    /// True when the page has its texture now (nothing is made by asking).
    bool pageMade(int page) const { return page >= 0 && page < m_pages.size() && m_pages.at(page).texture != 0; }
    /// Texels of the page (for texture coordinates); (1, 1) for an unknown page.
    Vector2 pageSize(int page) const;
    /// The pages a scene of those needs keeps; every shared page (solo ones when first drawn)
    /// without needs. Pages of no group are always kept.
    PageChoice PagesFor(const PageNeeds* needs) const;
    /// Starts decoding, on threads, the pages of a choice that have no texture yet.
    void DecodeAhead(const PageChoice& choice) { m_pages.DecodeAhead(All(choice)); }
    /// Copies of the decodes of a choice still to wait for (on any thread).
    std::vector<PageFuture> Decoding(const PageChoice& choice) const { return m_pages.Decoding(All(choice)); }
    /// From now on keeps the pages of the choice only, for that scene (AtlasPages::Keep).
    void KeepFor(const PageChoice& choice, const std::string& scene) { m_pages.Keep(choice, scene); }
    /// A frame was drawn (AtlasPages::FrameDrawn).
    void FrameDrawn() { m_pages.FrameDrawn(); }
    /// Pages decoded ahead and not yet made into textures.
    int pagesDecodedAhead() const { return m_pages.decodedAhead(); }
    /// The pages of a group, in page order (none for an unknown group).
    std::vector<int> GroupPages(const std::string& group) const;

private:
    enum class Pixels { None, OnDemand, All };
    std::unordered_map<std::string, Sprite> m_sprites;  // nodes never move: Sprite pointers stay valid
    mutable AtlasPages m_pages;  // a page is made when first drawn, from a const atlas
    mutable std::unordered_set<std::string> m_reportedMissing;
    bool m_hasPixels = false;
    bool m_hasGroups = false;

    bool LoadFrom(const std::string& folder, Pixels pixels);
    bool LoadText(const std::string& text, const std::string& folder, Pixels pixels);
    bool LoadPages(const nlohmann::json& doc, const std::string& folder, Pixels pixels);
    void ReadKinds(const nlohmann::json& doc);
    void AddSprite(const std::string& name, const nlohmann::json& entry, const std::string& file);
    void AddPicturePages(const std::vector<std::string>& names, std::vector<int>& into) const;
    static std::vector<int> All(const PageChoice& choice);
    void Release();
};
