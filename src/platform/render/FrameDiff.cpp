#include "platform/render/FrameDiff.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace {

using Items = std::vector<DrawList::Item>;

bool Same(const DrawList::Item& a, const DrawList::Item& b) { return a.hash == b.hash && a.texture == b.texture; }

// Between the common head and tail, items are matched in order: each item of `after` takes the
// first unmatched item of `before` alike to it that comes after the last match, so the matched
// items keep their order; a greedy match may leave a pair unmatched, which only adds damage.
void MatchMiddle(const Items& before, const Items& after, size_t head, size_t tailBefore, size_t tailAfter,
                 DamageRegion& damage) {
    std::unordered_multimap<uint64_t, size_t> byHash;
    byHash.reserve(tailBefore - head);
    for (size_t i = head; i < tailBefore; ++i) byHash.emplace(before[i].hash, i);
    std::vector<bool> matched(tailBefore - head, false);
    size_t last = head;  // matches must come at or after this index of `before`
    for (size_t j = head; j < tailAfter; ++j) {
        size_t best = tailBefore;
        auto range = byHash.equal_range(after[j].hash);
        for (auto it = range.first; it != range.second; ++it)
            if (it->second >= last && it->second < best && !matched[it->second - head] && Same(before[it->second], after[j]))
                best = it->second;
        if (best == tailBefore) {
            damage.Add(after[j].box);
            continue;
        }
        matched[best - head] = true;
        last = best + 1;
    }
    for (size_t i = head; i < tailBefore; ++i)
        if (!matched[i - head]) damage.Add(before[i].box);
}

}  // namespace

void FrameDiff::Between(const DrawList& beforeList, const DrawList& afterList, DamageRegion& damage) {
    const Items& before = beforeList.items();
    const Items& after = afterList.items();
    size_t head = 0;
    const size_t common = std::min(before.size(), after.size());
    while (head < common && Same(before[head], after[head])) ++head;
    size_t tail = 0;
    while (tail < common - head && Same(before[before.size() - 1 - tail], after[after.size() - 1 - tail])) ++tail;
    MatchMiddle(before, after, head, before.size() - tail, after.size() - tail, damage);
}
