/*
 * Runs the map's advertisement panel. Start decides whether the opening button shows, and
 * PopupLevelAds swaps that button for the panel and gets the picture. The download handler opens
 * the link, reports the click and closes the panel, which brings the button back.
 */
#include "promotion/LevelAdsController.h"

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

void LevelAdsController::Start() {
    QuorvelLib* lib = QuorvelLib::quorvelLib;
    if (!lib || !QuorvelLib::IsInternetConnection()) return;
    const LevelAds& ad = lib->dataInfo.levelAds;
    // With either the link or the picture address empty, the button is hidden.
    Show(levelAdsBtn, !ad.url.empty() && !ad.image.empty());
}

void LevelAdsController::PopupLevelAds() {
    if (!imageAds.get()) return;
    isPopupLevelAds = true;
    Show(levelAds, true);
    Show(loading, true);
    // A loaded picture is kept for later openings; after a failed load icon is still empty, so the
    // next opening tries again.
    if (!icon) StartRoutine(LoadPicture(), "LoadLevelAd");
    else ShowPicture();
    Show(levelAdsBtn, false);
    if (QuorvelLib* lib = QuorvelLib::quorvelLib) lib->LogScreen("Level Ad Screen");
}

// A rejected address or a failed fetch returns before ShowPicture, so the loading mark stays and
// the download button is not switched on.
Routine LevelAdsController::LoadPicture() {
    QuorvelLib* lib = QuorvelLib::quorvelLib;
    const std::string url = lib ? lib->dataInfo.levelAds.image : "";
    if (!PictureAddress::HasThreeLetterExtension(url)) co_return;
    auto result = std::make_shared<PictureResult>();
    co_await PictureFetch::Load(url, result);
    if (!result->picture) co_return;
    icon = result->picture;
    ShowPicture();
}

void LevelAdsController::ShowPicture() {
    if (RawImage* shown = imageAds.get()) shown->picture = icon;
    Show(loading, false);
    Show(downloadBtn, true);
}

void LevelAdsController::CloseLevelAds() {
    Show(levelAds, false);
    Show(levelAdsBtn, true);
    isPopupLevelAds = false;
}

void LevelAdsController::HandleDownloadBtn() {
    if (QuorvelLib* lib = QuorvelLib::quorvelLib) {
        lib->OpenURL(lib->dataInfo.levelAds.url);
        lib->SendEvent("Click Level Ad", "Advertisment", "Download");
    }
    CloseLevelAds();
}
