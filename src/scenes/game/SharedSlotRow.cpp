/*
 * Each frame, spaces the slot's active children evenly about its centre, in child order.
 */
#include "scenes/game/SharedSlotRow.h"

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

void SharedSlotRow::Update() {
    std::vector<RectTransform*> shown;
    Transform& slot = gameObject()->transform();
    for (int i = 0; i < slot.childCount(); ++i) {
        GameObject* child = slot.GetChild(i)->gameObject();
        if (child->activeSelf()) shown.push_back(RectTransform::Of(child));
    }
    // With spacing 64, two buttons stand at -32 and 32, three at -64, 0 and 64.
    const float first = -spacing * static_cast<float>(shown.size() - 1) / 2;
    for (size_t i = 0; i < shown.size(); ++i) shown[i]->SetAnchoredPosition({first + spacing * static_cast<float>(i), 0});
}
