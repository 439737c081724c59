#pragma once
#include <string>
#include <vector>

#include "platform/render/PageDecoder.h"
#include "platform/render/PageNeeds.h"
#include "platform/render/RenderBackend.h"

/// The pages of one atlas and which of them have textures: every shared page at once (MakeAll),
/// or only the pages the current scene draws from (Keep), with the next scene's decoded ahead on
/// threads. A page drawn that the scene does not keep is made at once, with a warning, so that
/// the sprite still draws.
class AtlasPages {
public:
    struct Page {
        TextureId texture = 0;
        int width = 1;
        int height = 1;
        std::string path;
        bool solo = false;    // a page of one full-screen picture
        std::string group;    // empty: a page every scene keeps
    };

    explicit AtlasPages(RenderBackend& backend) : m_backend(backend) {}
    ~AtlasPages() { Release(); }
    AtlasPages(const AtlasPages&) = delete;
    AtlasPages& operator=(const AtlasPages&) = delete;

    /// Adds the page of that PNG, measured from its header; false (logged) when it is no PNG.
    bool Add(const std::string& path);
    Page& at(int page) { return m_pages[static_cast<size_t>(page)]; }
    const Page& at(int page) const { return m_pages[static_cast<size_t>(page)]; }
    int size() const { return static_cast<int>(m_pages.size()); }
    /// Frees every texture and pixel and forgets the pages.
    void Release();
    /// Decoded pages are kept in that folder for later starts (PageCache); empty keeps none.
    void SetCacheFolder(std::string folder) { m_cacheFolder = std::move(folder); }
    /// Pages get pixels: false for an atlas loaded for its table only.
    void SetPixels(bool pixels) { m_pixels = pixels; }

    /// Makes every shared page now, all decoded at once and each uploaded as soon as it is there;
    /// a solo page is made when first drawn. False (logged) when one cannot be read.
    bool MakeAll();
    /// Starts decoding those pages, of those not made nor already decoding: a load (or a preload)
    /// of a scene asks for its pages, which the next Keep then does not let go.
    void DecodeAhead(const std::vector<int>& pages);
    /// The decodes still to wait for, of those pages: copies, to wait for on any thread.
    std::vector<PageFuture> Decoding(const std::vector<int>& pages) const;
    /// Keeps only the chosen pages from now on, for that scene: the others lose their texture and
    /// pixels, unless a load asked for them since the last Keep (the scene after a loading
    /// screen); the kept ones are made now, from their decode ahead when there is one.
    void Keep(const PageChoice& choice, const std::string& scene);
    /// The page's texture, made now when it has none (0 without pixels or when it cannot be read).
    TextureId Texture(int page, const std::string& sprite);
    /// A frame was drawn: after the first one of a scene, pictures it may show but did not are let go.
    void FrameDrawn();
    /// Pages with a texture.
    int loaded() const;
    /// Pages with pixels decoded ahead, not yet made into textures.
    int decodedAhead() const;

private:
    enum class Role { Unused, Kept, OnFirstDraw };
    struct State {
        Role role = Role::OnFirstDraw;
        PageFuture ahead;     // invalid when nothing is decoded ahead
        int wanted = -1;      // the scene count when a load last asked for the page
        bool failed = false;  // could not be read: logged once, not tried again
    };
    RenderBackend& m_backend;
    std::vector<Page> m_pages;
    std::vector<State> m_states;
    std::string m_cacheFolder;
    std::string m_scene;
    bool m_pixels = true;
    int m_scenes = 0;            // Keep calls so far
    bool m_firstFrame = false;   // no frame drawn since the last Keep

    void StartDecodes(const std::vector<int>& pages);
    bool Make(int page);
    bool Upload(int page, const DecodedPage& decoded);
    static void GiveBackFreedMemory();
};
