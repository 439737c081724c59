/*
 * Fills one promotion slot and reacts to its click. Fill stores both addresses and activates the
 * object, then a routine fetches the picture and swaps the loading mark for the download button
 * once it has arrived. A click opens the stored address and reports an event, provided there is an
 * address and a client.
 */
#include "promotion/SmartMoreAppItem.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RawImage.h"
#include "promotion/PictureAddress.h"
#include "promotion/PictureFetch.h"
#include "promotion/QuorvelLib.h"

namespace {

void Show(const Ref<GameObject>& obj, bool on) {
    if (GameObject* o = obj.get()) o->SetActive(on);
}

}  // namespace

void SmartMoreAppItem::Fill(const std::string& url, const std::string& image) {
    appUrl = url;
    imageUrl = image;
    gameObject()->SetActive(true);
    if (imageUrl.empty()) return;
    Show(loading, true);
    StartRoutine(LoadPicture(), "SmartLoadPicture");
}

Routine SmartMoreAppItem::LoadPicture() {
    if (!PictureAddress::HasThreeLetterExtension(imageUrl)) co_return;
    // Routine and fetch share this result; it is read only after the wait has ended.
    auto result = std::make_shared<PictureResult>();
    co_await PictureFetch::Load(imageUrl, result);
    if (!result->picture) co_return;
    // The image is looked up after the wait, since it may have gone while the fetch ran.
    if (RawImage* shown = imageAds.get()) shown->picture = result->picture;
    Show(loading, false);
    Show(downloadBtn, true);
}

void SmartMoreAppItem::OnClickItem() {
    if (appUrl.empty()) return;
    if (QuorvelLib* lib = QuorvelLib::quorvelLib) {
        lib->OpenURL(appUrl);
        lib->SendEvent("More App Click", "More App", "Download");
    }
}
