#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "MaxRectsBin.h"

/// Decides where every sprite of the atlas goes: pages of at most maxPageSize square, each sprite
/// `pad` pixels clear of its neighbours and of the page edge, each page trimmed to the smallest power
/// of two that still holds its sprites. Same sprites in any order give the same layout. A solo
/// item (a full-screen picture, of which a scene shows one or two) gets a page of its own, just
/// its size, after the shared pages, so that a scene loads only its own. Items of different
/// groups never share a page: a scene keeps only the pages of the groups it draws from.
class AtlasLayout {
public:
    struct Item {
        std::string name;
        int w = 0;
        int h = 0;
        bool solo = false;
        std::string group;
    };
    struct Slot {
        int page = -1;
        int x = 0;
        int y = 0;
    };
    struct PageSize {
        int w = 0;
        int h = 0;
    };

    AtlasLayout(int maxPageSize, int pad) : m_maxPageSize(maxPageSize), m_pad(pad) {}

    /// Places every item; false with a message (and nothing placed) when one is empty or larger
    /// than a page.
    bool Pack(const std::vector<Item>& items, std::string& error);
    /// Where each item went, in the order the items were given to Pack.
    const std::vector<Slot>& slots() const { return m_slots; }
    /// The size of each page, in page order.
    const std::vector<PageSize>& pages() const { return m_pages; }
    /// The group of each page's items, in page order.
    const std::vector<std::string>& pageGroups() const { return m_pageGroups; }
    /// The texture memory the pages take as RGBA, in bytes.
    int64_t Bytes() const;

private:
    struct Page {
        PageSize size;
        std::vector<size_t> items;
        std::vector<PackRect> rects;
        std::string group;
    };
    using Order = std::vector<size_t>;

    int m_maxPageSize;
    int m_pad;
    std::vector<Slot> m_slots;
    std::vector<PageSize> m_pages;
    std::vector<std::string> m_pageGroups;

    std::vector<Page> PackInGroups(const std::vector<Item>& items, const Order& order) const;
    std::vector<Page> PackInOrder(const std::vector<Item>& items, const Order& order) const;
    bool FillPage(const std::vector<Item>& items, const std::vector<size_t>& which, Page& page) const;
    void Shrink(const std::vector<Item>& items, Page& page) const;
    std::vector<PageSize> CandidateSizes() const;
    static int64_t Bytes(const std::vector<Page>& pages);
};
