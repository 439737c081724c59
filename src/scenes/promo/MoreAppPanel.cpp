/*
 * Builds the panel of further games: a grid container, two cell templates and a note for an empty
 * list, all handed to the MoreApp component on the panel. The cells are templates without content;
 * their Item keeps pointers to the parts that change from game to game. The panel is returned
 * switched off.
 */
#include "scenes/promo/MoreAppPanel.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "promotion/Item.h"
#include "promotion/MoreApp.h"
#include "scenes/popups/ButtonBinding.h"
#include "scenes/popups/PopupParts.h"
#include "scenes/promo/PromoParts.h"

namespace {
constexpr Color kCardColor{0.96f, 0.86f, 0.68f, 1};
}  // namespace

// Dresses an empty object as one grid cell whose centre is x away from the middle of its parent.
void MoreAppPanel::BuildCell(GameObject* cell, float x) {
    RectTransform* rect = RectTransform::Of(cell);
    // Anchor and pivot are both at the top centre, so the cell hangs from the parent's upper edge
    // and a row further down needs only a negative y.
    rect->anchorMin = rect->anchorMax = {0.5f, 1};
    rect->pivot = {0.5f, 1};
    // With cells 210 wide and centres at -110 and 110, the columns span -215 to -5 and 5 to 215.
    // That leaves a gap of 10 and fits the 460 of the grid, so width and offset must change
    // together.
    rect->SetSize({kCellWidth, kCellHeight});
    rect->SetAnchoredPosition({x, 0});
    Image* frame = cell->AddComponent<Image>();
    frame->color = kCardColor;
    Item* item = cell->AddComponent<Item>();
    // The button is on the cell itself, which makes the whole card the thing to press.
    item->button = cell->AddComponent<Button>();
    Transform* in = &cell->transform();
    // The picture first and the loading mark second: the cell drops its second child once
    // the picture shows.
    item->image = PromoParts::WebPicture("Image", in, {0, 45}, {150, 150});
    PromoParts::Spinner(in, {0, 45}, 60);
    item->Title = PopupParts::Label("Title", in, "", {0, -52}, {196, 30}, 24);
    item->Description = PopupParts::Label("Description", in, "", {0, -86}, {190, 40}, 15);
    Image* star = PopupParts::Picture("Star", in, "star_big_on", {-30, -120}, {14, 14});
    item->Star = star->gameObject();
}

MoreApp* MoreAppPanel::Build(Transform* parent) {
    Button* close = nullptr;
    GameObject* panel = PromoParts::Panel("MoreAppPanel", parent, "More Games", {470, 760}, &close);
    MoreApp* more = panel->AddComponent<MoreApp>();
    RectTransform* grid = PopupParts::Rect("Grid", &panel->transform(), {0, 0}, {460, 600}, {0.5f, 1});
    grid->pivot = {0.5f, 0.5f};
    more->Container = grid;
    for (int i = 0; i < 2; ++i) {
        GameObject* cell = GameObject::CreateTemplate(i == 0 ? "CellEven" : "CellOdd");
        BuildCell(cell, -kCellOffset);  // even cells left, odd ones mirrored right
        more->ItemPrefab[i] = cell;
    }
    more->emptyNote = PromoParts::EmptyNote(&panel->transform(), {0, 40});
    BindWhileAlive(close, *more, &MoreApp::HideMoreApp);
    panel->SetActive(false);
    return more;
}
