/*
 * Looks up a canvas component on the object at each call and falls back to its world counterpart,
 * so callers need not know which kind they hold. Nothing is cached, and a null object makes
 * setters do nothing and getters return an empty value.
 */
#include "gameplay/HudWidgets.h"

#include "platform/core/GameObject.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

void HudWidgets::SetText(GameObject* label, const std::string& text) {
    if (!label) return;
    // Canvas text wins when both kinds are present; a label with neither stays unchanged.
    if (auto* ui = label->GetComponent<Text>()) ui->text = text;
    else if (auto* world = label->GetComponent<TextMesh>()) world->text = text;
}

std::string HudWidgets::GetText(const GameObject* label) {
    if (!label) return {};
    if (const auto* ui = label->GetComponent<Text>()) return ui->text;
    if (const auto* world = label->GetComponent<TextMesh>()) return world->text;
    return {};
}

void HudWidgets::SetSortingOrder(GameObject* label, int order) {
    if (auto* g = label ? label->GetComponent<Graphic>() : nullptr) g->sortingOrder = order;
}

void HudWidgets::SetFill(GameObject* bar, float fill) {
    if (!bar) return;
    // The fill is not clamped here; a world bar's x scale is overwritten, so 0.5 means scale 0.5
    // whatever it was before.
    if (auto* image = bar->GetComponent<Image>()) image->fillAmount = fill;
    else bar->transform().localScale.x = fill;
}

void HudWidgets::SetAnchoredX(GameObject* marker, float x) {
    if (!marker) return;
    if (auto* rect = marker->GetComponent<RectTransform>()) {
        // The setter takes both coordinates, so the current y is passed back to keep the height.
        rect->SetAnchoredPosition({x, rect->anchoredPosition().y});
    } else {
        marker->transform().localPosition.x = x;
    }
}

float HudWidgets::GetAnchoredX(GameObject* marker) {
    if (!marker) return 0;
    if (auto* rect = marker->GetComponent<RectTransform>()) return rect->anchoredPosition().x;
    return marker->transform().localPosition.x;
}
