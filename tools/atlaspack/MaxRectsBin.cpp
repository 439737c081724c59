#include "MaxRectsBin.h"

#include <algorithm>
#include <climits>
#include <tuple>

namespace {

bool Intersects(const PackRect& a, const PackRect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool Contains(const PackRect& outer, const PackRect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

}  // namespace

MaxRectsBin::MaxRectsBin(int width, int height) {
    if (width > 0 && height > 0) m_free.push_back({0, 0, width, height});
}

std::optional<PackRect> MaxRectsBin::Insert(int w, int h) {
    if (w <= 0 || h <= 0) return std::nullopt;
    std::optional<PackRect> best;
    auto bestScore = std::make_tuple(INT_MAX, INT_MAX, INT_MAX, INT_MAX);
    for (const PackRect& f : m_free) {
        if (w > f.w || h > f.h) continue;
        const int leftW = f.w - w, leftH = f.h - h;
        const auto score = std::make_tuple(std::min(leftW, leftH), std::max(leftW, leftH), f.y, f.x);
        if (score < bestScore) {
            bestScore = score;
            best = PackRect{f.x, f.y, w, h};
        }
    }
    if (best) SplitFreeAround(*best);
    return best;
}

void MaxRectsBin::SplitFreeAround(const PackRect& used) {
    std::vector<PackRect> kept, pieces;
    kept.reserve(m_free.size());
    for (const PackRect& f : m_free) {
        if (!Intersects(f, used)) {
            kept.push_back(f);
            continue;
        }
        // Up to four maximal pieces of f stay free: left, right, above and below the used rectangle.
        if (used.x > f.x) pieces.push_back({f.x, f.y, used.x - f.x, f.h});
        if (used.x + used.w < f.x + f.w) pieces.push_back({used.x + used.w, f.y, f.x + f.w - used.x - used.w, f.h});
        if (used.y > f.y) pieces.push_back({f.x, f.y, f.w, used.y - f.y});
        if (used.y + used.h < f.y + f.h) pieces.push_back({f.x, used.y + used.h, f.w, f.y + f.h - used.y - used.h});
    }
    PruneContained(std::move(kept), pieces);
}

void MaxRectsBin::PruneContained(std::vector<PackRect> kept, const std::vector<PackRect>& pieces) {
    // Every piece lies inside a rectangle that was maximal, so it can never swallow an untouched
    // one; only the pieces themselves may be redundant.
    std::vector<bool> drop(pieces.size(), false);
    for (size_t i = 0; i < pieces.size(); ++i) {
        for (size_t k = 0; k < kept.size() && !drop[i]; ++k) drop[i] = Contains(kept[k], pieces[i]);
        // Of two equal pieces keep the first one, so the list stays in a fixed order.
        for (size_t j = 0; j < pieces.size() && !drop[i]; ++j)
            drop[i] = j != i && !drop[j] && Contains(pieces[j], pieces[i]) &&
                      (j < i || !Contains(pieces[i], pieces[j]));
    }
    for (size_t i = 0; i < pieces.size(); ++i) if (!drop[i]) kept.push_back(pieces[i]);
    m_free = std::move(kept);
}
