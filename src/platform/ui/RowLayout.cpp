/*
 * Measures the shown elements first, then places them from left to right around centreX. Destroyed
 * or inactive ones take no width.
 */
#include "platform/ui/RowLayout.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

void RowLayout::Add(RectTransform* element) { m_elements.emplace_back(element); }

void RowLayout::Arrange() {
    std::vector<RectTransform*> shown;
    float width = 0;
    for (const Ref<RectTransform>& e : m_elements) {
        if (!e || !e->gameObject()->activeSelf()) continue;
        width += e->size().x + (shown.empty() ? 0 : spacing);
        shown.push_back(e.get());
    }
    // Widths 100 and 60 with spacing 10 make 170, so around 0 the row starts at -85 and the
    // elements go to -35 and 55. These are centres, which suits a pivot.x of 0.5.
    float left = centreX - width / 2;
    for (RectTransform* e : shown) {
        const float w = e->size().x;
        e->SetAnchoredPosition({left + w / 2, y});
        left += w + spacing;
    }
}
