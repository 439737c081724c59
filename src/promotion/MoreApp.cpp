/*
 * Builds the grid over several frames: ShowMoreApp activates the panel and starts LayOut, which
 * sizes the container and then clones, places and fills the cells. HideMoreApp stops that routine
 * before destroying the cells, so none is added while the list is being emptied.
 */
#include "promotion/MoreApp.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "promotion/Item.h"
#include "promotion/QuorvelLib.h"

float MoreApp::GridLength(int n) {
    // An odd count needs one more, half-filled pair: 9 apps take 5 steps, 1475 units, while 8 or
    // fewer take 4, 1180 units.
    const int m = n >= 9 ? n : 8;
    return static_cast<float>(m / 2 + m % 2) * kCellStep;
}

void MoreApp::ShowMoreApp() {
    MoreAppItem.clear();
    gameObject()->SetActive(true);
    StartRoutine(LayOut(), "MoreAppLayOut");
}

Routine MoreApp::LayOut() {
    QuorvelLib* lib = QuorvelLib::quorvelLib;
    RectTransform* grid = Container.get();
    if (!lib || !grid) co_return;
    // Copied because the loop spans frames, and the library's list could change between them.
    const std::vector<MoreVo> apps = lib->MoreApp;
    if (GameObject* note = emptyNote.get()) note->SetActive(apps.empty());
    dtsize = GridLength(static_cast<int>(apps.size()));
    const Vector2 size = grid->sizeDelta;
    if (!landscape) {
        grid->sizeDelta = {size.x, dtsize + 10};
        grid->SetAnchoredPosition({grid->anchoredPosition().x, -dtsize / 2 - 140});
    } else {
        grid->sizeDelta = {dtsize - 140, size.y};
        grid->SetAnchoredPosition({dtsize / 2, grid->anchoredPosition().y});
    }
    int column = 0;
    for (size_t i = 0; i < apps.size(); ++i) {
        GameObject* templ = ItemPrefab[i % 2].get();
        // Checked on each pass, since either object may be gone after the frame wait.
        if (!templ || !Container.get()) co_return;
        GameObject* cell = GameObject::Instantiate(templ, &Container->gameObject()->transform());
        PlaceCell(cell, static_cast<int>(i), column);
        if (i % 2 == 1) ++column;
        if (Item* item = cell->GetComponent<Item>()) {
            item->landscape = landscape;
            item->SetItem(apps[i]);
            MoreAppItem.emplace_back(item);
        }
        co_await NextFrame();
    }
}

// Cells 0 and 1 share column 0, and cells 2 and 3 share column 1, 295 units further on. An odd
// cell's own offset is negated, which puts it across the axis from its partner.
void MoreApp::PlaceCell(GameObject* cell, int i, int column) const {
    RectTransform* rect = cell->GetComponent<RectTransform>();
    if (!rect) return;
    const Vector2 own = rect->anchoredPosition();
    const float s = i % 2 == 0 ? 1.0f : -1.0f;
    const float d = static_cast<float>(column) * kCellStep;
    if (!landscape) rect->SetAnchoredPosition({own.x * s, -d});
    else rect->SetAnchoredPosition({d, own.y * s});
    if (i % 2 == 0) return;
    // The odd cell is inset: one edge 20 in, the other 10 out, along the cross axis.
    if (!landscape) {
        // With a centred pivot, this takes 15 from each side, and the shift by -5 makes that 10 on
        // the left and 20 on the right.
        rect->sizeDelta.x -= 30;
        rect->SetAnchoredPosition(rect->anchoredPosition() + Vector2{-5, 0});
    } else {
        rect->sizeDelta.y -= 30;
        rect->SetAnchoredPosition(rect->anchoredPosition() + Vector2{0, -5});
    }
}

void MoreApp::HideMoreApp() {
    StopAllRoutines();
    for (const Ref<Item>& item : MoreAppItem)
        if (Item* cell = item.get()) cell->DestroyItem();
    MoreAppItem.clear();
    gameObject()->SetActive(false);
}
