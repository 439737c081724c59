/*
 * Chooses a page and a position for each item by packing the whole set twice, in two sort orders,
 * and keeping the better result. Pack checks the sizes, splits off solo items, and sends the rest
 * through PackInGroups to PackInOrder, which fills full-size pages and then has Shrink trim them.
 * Items are passed around as indices into the caller's vector, so the final slots can be written
 * back in input order. Within a Page, items and rects run in parallel.
 */
#include "AtlasLayout.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <tuple>

namespace {

// Starting with a 64-bit 4 makes the whole product 64-bit; 32768 x 32768 x 4 would overflow an
// int.
int64_t PageBytes(int w, int h) { return int64_t{4} * w * h; }

// Tall-first and big-first each win on some sets of art; both are cheap to try.
using SortKey = std::tuple<int64_t, int64_t, int64_t>;
SortKey ByHeight(const AtlasLayout::Item& i) { return {i.h, i.w, 0}; }
SortKey ByArea(const AtlasLayout::Item& i) { return {int64_t{i.w} * i.h, i.h, i.w}; }

std::vector<size_t> SortedOrder(const std::vector<AtlasLayout::Item>& items, SortKey (*key)(const AtlasLayout::Item&)) {
    std::vector<size_t> order(items.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // Larger first; the name settles ties so the input order never changes the pages.
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        const SortKey ka = key(items[a]), kb = key(items[b]);
        if (ka != kb) return ka > kb;
        // Names need to be distinct for this: two items equal in both size and name compare as
        // equal, and std::sort leaves their order open.
        return items[a].name < items[b].name;
    });
    return order;
}

}  // namespace

bool AtlasLayout::Pack(const std::vector<Item>& items, std::string& error) {
    // Results are cleared before the size check, so a failed Pack leaves no slots or pages of an
    // earlier one.
    m_slots.clear();
    m_pages.clear();
    m_pageGroups.clear();
    for (const Item& item : items) {
        // The margin counts on both sides: with pad 2 and a page of 1024, a sprite may be at most
        // 1020 wide. PackInOrder relies on this when it expects an item to fit an empty page.
        if (item.w <= 0 || item.h <= 0 || item.w + 2 * m_pad > m_maxPageSize ||
            item.h + 2 * m_pad > m_maxPageSize) {
            error = item.name + ": " + std::to_string(item.w) + "x" + std::to_string(item.h) +
                    " does not fit an atlas page of " + std::to_string(m_maxPageSize);
            return false;
        }
    }
    std::vector<Page> best;
    for (auto key : {ByHeight, ByArea}) {
        Order shared, solo;
        for (size_t index : SortedOrder(items, key)) (items[index].solo ? solo : shared).push_back(index);
        std::vector<Page> pages = PackInGroups(items, shared);
        // A solo page is the item plus its margins. The rect at 0,0 becomes a slot at pad,pad
        // below, as for shared pages.
        for (size_t index : solo)
            pages.push_back(Page{{items[index].w + 2 * m_pad, items[index].h + 2 * m_pad}, {index}, {PackRect{0, 0, 0, 0}},
                                 items[index].group});
        // Fewer pages win, then fewer bytes. A full tie keeps the first result, the one sorted by
        // height.
        if (best.empty() || pages.size() < best.size() ||
            (pages.size() == best.size() && Bytes(pages) < Bytes(best)))
            best = std::move(pages);
    }
    m_slots.assign(items.size(), Slot{});
    for (size_t p = 0; p < best.size(); ++p) {
        m_pages.push_back(best[p].size);
        m_pageGroups.push_back(best[p].group);
        for (size_t k = 0; k < best[p].items.size(); ++k) {
            const PackRect& r = best[p].rects[k];
            // Rects include a margin on the right and bottom only; shifting by the pad supplies
            // the left and top one. With pad 2, rects of two 10-wide sprites at x 0 and 12 become
            // slots at 2 and 14, leaving pixels 12 and 13 free.
            m_slots[best[p].items[k]] = Slot{static_cast<int>(p), r.x + m_pad, r.y + m_pad};
        }
    }
    return true;
}

std::vector<AtlasLayout::Page> AtlasLayout::PackInGroups(const std::vector<Item>& items, const Order& order) const {
    // Groups in name order, each keeping the order it was given: the pages do not depend on
    // the order of the input.
    std::map<std::string, Order> groups;
    for (size_t index : order) groups[items[index].group].push_back(index);
    std::vector<Page> pages;
    for (const auto& [group, members] : groups) {
        for (Page& page : PackInOrder(items, members)) {
            // PackInOrder leaves the group empty, so it is filled in here, once the page has its
            // final size.
            page.group = group;
            pages.push_back(std::move(page));
        }
    }
    return pages;
}

std::vector<AtlasLayout::Page> AtlasLayout::PackInOrder(const std::vector<Item>& items, const Order& order) const {
    // Each sprite goes to the first page with room, so small sprites fill the gaps of earlier pages.
    std::vector<Page> pages;
    std::vector<MaxRectsBin> bins;
    for (size_t index : order) {
        const Item& item = items[index];
        std::optional<PackRect> spot;
        size_t p = 0;
        // The loop increments p once more after a hit, so p ends one past the bin that took the
        // item: a hit in bin 0 leaves 1. The new-page branch sets p the same way, and both use p -
        // 1 below.
        for (; p < bins.size() && !spot; ++p) spot = bins[p].Insert(item.w + m_pad, item.h + m_pad);
        if (!spot) {
            // The bin is one pad smaller than the page, which keeps the far edges clear once slots
            // are shifted. bins and pages must grow together, since one index serves both.
            bins.emplace_back(m_maxPageSize - m_pad, m_maxPageSize - m_pad);
            pages.push_back(Page{{m_maxPageSize, m_maxPageSize}, {}, {}, {}});
            spot = bins.back().Insert(item.w + m_pad, item.h + m_pad);
            p = bins.size();
        }
        pages[p - 1].items.push_back(index);
        pages[p - 1].rects.push_back(*spot);
    }
    for (Page& page : pages) Shrink(items, page);
    return pages;
}

// Packs the given items afresh into a page of the size already set. On false the page holds just
// the items placed so far and must be thrown away, as Shrink does with its trial.
bool AtlasLayout::FillPage(const std::vector<Item>& items, const std::vector<size_t>& which, Page& page) const {
    MaxRectsBin bin(page.size.w - m_pad, page.size.h - m_pad);
    page.items.clear();
    page.rects.clear();
    for (size_t index : which) {
        const auto spot = bin.Insert(items[index].w + m_pad, items[index].h + m_pad);
        if (!spot) return false;
        page.items.push_back(index);
        page.rects.push_back(*spot);
    }
    return true;
}

void AtlasLayout::Shrink(const std::vector<Item>& items, Page& page) const {
    int64_t needed = 0;
    // The padded areas summed are a lower bound that rules out sizes without a packing attempt.
    // Three 60x60 sprites with pad 2 need 3 x 62 x 62 x 4 = 46128 bytes, so 128x64 (32768) is
    // skipped and 128x128 (65536) is tried.
    for (size_t index : page.items) needed += PageBytes(items[index].w + m_pad, items[index].h + m_pad);
    const int64_t current = PageBytes(page.size.w, page.size.h);
    for (const PageSize& size : CandidateSizes()) {
        const int64_t bytes = PageBytes(size.w, size.h);
        // Sizes come in rising order, so nothing after this one can save memory. If no trial
        // succeeds, the page stays as it was.
        if (bytes >= current) break;
        if (bytes < needed) continue;
        Page trial{size, {}, {}, page.group};
        if (FillPage(items, page.items, trial)) {
            page = std::move(trial);
            return;
        }
    }
}

std::vector<AtlasLayout::PageSize> AtlasLayout::CandidateSizes() const {
    std::vector<int> sides;
    for (int s = 1; s < m_maxPageSize; s *= 2) sides.push_back(s);
    // The maximum is added separately because it need not be a power of two: 1000 gives 1, 2, 4 up
    // to 512, then 1000.
    sides.push_back(m_maxPageSize);
    std::vector<PageSize> sizes;
    for (int w : sides) for (int h : sides) sizes.push_back({w, h});
    // Smallest first; of equal areas the squarer, then the wider page.
    std::sort(sizes.begin(), sizes.end(), [](const PageSize& a, const PageSize& b) {
        const auto key = [](const PageSize& s) {
            return std::make_tuple(PageBytes(s.w, s.h), std::max(s.w, s.h), -s.w);
        };
        return key(a) < key(b);
    });
    return sizes;
}

int64_t AtlasLayout::Bytes(const std::vector<Page>& pages) {
    int64_t total = 0;
    for (const Page& page : pages) total += PageBytes(page.size.w, page.size.h);
    return total;
}

int64_t AtlasLayout::Bytes() const {
    int64_t total = 0;
    for (const PageSize& page : m_pages) total += PageBytes(page.w, page.h);
    return total;
}
