/*
 * Places the active children anew each frame, so the row closes up or opens when one is switched.
 */
#include "scenes/home/CentredRow.h"

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

void CentredRow::Arrange() {
    std::vector<RectTransform*> shown;
    const Transform& row = *transform();
    for (int i = 0; i < row.childCount(); ++i) {
        GameObject* child = row.GetChild(i)->gameObject();
        if (child->activeSelf()) shown.push_back(RectTransform::Of(child));
    }
    if (shown.empty()) return;
    // Three children at a gap of 100 stand at -100, 0 and 100; a single one stands at 0.
    const float first = -0.5f * gap * static_cast<float>(shown.size() - 1);
    for (size_t i = 0; i < shown.size(); ++i) shown[i]->SetAnchoredPosition({first + gap * static_cast<float>(i), 0});
}
