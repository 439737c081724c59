/*
 * Fills one grid cell from a MoreVo: SetItem writes the shortened texts, clones the star row and
 * starts the routine that fetches the picture. A tap goes through the library, so without one it
 * does nothing. DestroyItem releases the picture from both the view and the cell before destroying
 * the object.
 */
#include "promotion/Item.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Picture.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "promotion/Parse.h"
#include "promotion/PictureAddress.h"
#include "promotion/PictureFetch.h"
#include "promotion/QuorvelLib.h"

// The limit counts bytes, not letters. With a limit of 15, a text of 14 bytes is returned as it
// is, while one of exactly 15 keeps its bytes and still gains the dots.
std::string Item::getLimit(const std::string& input, int limit) {
    if (static_cast<int>(input.size()) < limit) return input;
    size_t cut = static_cast<size_t>(limit);
    // Never end inside a letter of several bytes.
    while (cut > 0 && (static_cast<unsigned char>(input[cut]) & 0xC0) == 0x80) --cut;
    return input.substr(0, cut) + "...";
}

void Item::Start() {
    // Bound here, not in the template: a copied listener would still call the template's cell.
    if (Button* b = button.get()) b->onClick.AddListener([self = Ref<Item>(this)] {
            if (Item* cell = self.get()) cell->ItemClick();
        });
}

// Meant for a fresh cell: each call clones stars again without removing earlier copies.
void Item::SetItem(const MoreVo& app) {
    item = app;
    if (Text* d = Description.get()) d->text = getLimit(app.description, DES_CHAR_LIMIT);
    if (Text* t = Title.get()) t->text = getLimit(app.title, TITLE_CHAR_LIMIT);
    setStar(Parse::ToInt(app.star));
    StartRoutine(LoadImage(), "LoadImage");
}

// The template star is already in the cell, so one fewer is cloned: 4 stars make three copies, 15,
// 30 and 45 units from the first. A rating of 1 or less adds none.
void Item::setStar(int stars) {
    GameObject* first = Star.get();
    if (!first) return;
    const Vector2 at = first->GetComponent<RectTransform>() ? first->GetComponent<RectTransform>()->anchoredPosition() : Vector2{};
    for (int k = 1; k < stars; ++k) {
        GameObject* copy = GameObject::Instantiate(first, first->transform().parent());
        copy->name = "Star" + std::to_string(k);
        const float step = kStarStep * static_cast<float>(k);
        if (auto* rect = copy->GetComponent<RectTransform>())
            rect->SetAnchoredPosition(landscape ? Vector2{at.x, at.y + step} : Vector2{at.x + step, at.y});
    }
}

Routine Item::LoadImage() {
    if (!PictureAddress::CellFetches(item.thumbnailUrl)) co_return;
    auto result = std::make_shared<PictureResult>();
    co_await PictureFetch::Load(item.thumbnailUrl, result);
    if (!result->picture) co_return;  // the placeholder stays
    text2d = result->picture;
    co_await Wait(kPictureWait);
    // The view is looked up after the waits, as it may have gone in the meantime.
    if (RawImage* shown = image.get()) shown->picture = text2d;
    sprite = item.title;
    // The count check protects cells that have no second child to remove.
    if (gameObject()->transform().childCount() > 1) GameObject::Destroy(gameObject()->transform().GetChild(1)->gameObject());
}

void Item::ItemClick() {
    if (QuorvelLib* lib = QuorvelLib::quorvelLib) {
        lib->OpenURL(item.appUrl);
        lib->SendEvent("More App Click", "More App", "Download");
    }
}

void Item::DestroyItem() {
    if (RawImage* shown = image.get()) shown->picture = nullptr;
    text2d = nullptr;
    GameObject::Destroy(gameObject());
}
