/*
 * Waits until each live label has a shown size, then gives all of them the smallest one. As
 * fontSize is also the upper bound of best fit, later fits search no higher than that.
 */
#include "platform/ui/TextSizeGroup.h"

#include <algorithm>

#include "platform/ui/Text.h"

void TextSizeGroup::Add(Text* label) { m_labels.emplace_back(label); }

void TextSizeGroup::Update() {
    float smallest = 0;
    for (const Ref<Text>& label : m_labels) {
        if (!label) continue;
        const float shown = label->shownFontSize();
        if (shown <= 0) return;  // not laid out yet: its fit is unknown
        smallest = smallest == 0 ? shown : std::min(smallest, shown);
    }
    if (smallest <= 0) return;
    m_shared = smallest;
    for (const Ref<Text>& label : m_labels)
        if (label) label->fontSize = smallest;
}
