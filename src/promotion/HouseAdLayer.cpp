/*
 * Fills the library's two ad slots with configured pictures and moves their flags along as ads are
 * requested, loaded, shown and closed. A request normally starts a routine that fetches the
 * picture and marks the slot loaded. Showing puts a loaded slot on screen, and closing the
 * interstitial resets its slot, so it has to be requested again. After a wait the routines look
 * the library up again through QuorvelLib::quorvelLib, because it may be gone by then.
 */
#include "promotion/HouseAdLayer.h"

#include "gameplay/PlayServices.h"
#include "platform/app/Links.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneManager.h"
#include "promotion/PictureAddress.h"
#include "promotion/PictureFetch.h"
#include "promotion/QuorvelLib.h"

namespace {

bool GameSceneLoaded() { return SceneManager::Current().activeSceneIndex() == QuorvelLib::kGameSceneIndex; }

}  // namespace

void HouseAdLayer::RequestBanner(QuorvelLib& lib) {
    HouseAds::Slot& banner = lib.ads.banner;
    // The flag stays set after a successful load, so further requests do not fetch the banner
    // again.
    if (banner.requested) return;
    banner.requested = true;
    banner.link = lib.dataInfo.levelAds.url;
    lib.StartRoutine(LoadBanner(lib.dataInfo.levelAds.image, 1), "LoadBanner");
}

// Each retry awaits this routine again with the next attempt number. A picture that fails each
// time is tried as attempts 1 to 4 with three waits of 5 s between them; then requested is cleared
// so that a later request can start over. An address without a usable extension also uses up an
// attempt, though nothing is fetched.
Routine HouseAdLayer::LoadBanner(std::string url, int attempt) {
    std::string why = "no house banner in the configuration";
    if (PictureAddress::HasThreeLetterExtension(url)) {
        auto result = std::make_shared<PictureResult>();
        co_await PictureFetch::Load(url, result);
        QuorvelLib* lib = QuorvelLib::quorvelLib;
        if (lib && result->picture) {
            lib->ads.banner.picture = result->picture;
            BannerLoaded(*lib);
            co_return;
        }
        why = result->error;
    }
    Log::Warning("quorvel RequestBanner " + why);
    if (attempt >= kBannerTries) {
        if (QuorvelLib::quorvelLib) QuorvelLib::quorvelLib->ads.banner.requested = false;
        co_return;
    }
    co_await Wait(kBannerRetry);
    // The configuration may have come in the meantime.
    if (QuorvelLib* lib = QuorvelLib::quorvelLib) {
        lib->ads.banner.link = lib->dataInfo.levelAds.url;
        co_await LoadBanner(lib->dataInfo.levelAds.image, attempt + 1);
    }
}

// Goes on screen at once only in the game scene, and only if it was not hidden while loading;
// otherwise it stays loaded until ShowBanner.
void HouseAdLayer::BannerLoaded(QuorvelLib& lib) {
    HouseAds::Slot& banner = lib.ads.banner;
    banner.loaded = true;
    banner.onScreen = banner.showWhenLoaded && GameSceneLoaded();
}

void HouseAdLayer::ShowBanner(QuorvelLib& lib) {
    HouseAds::Slot& banner = lib.ads.banner;
    banner.showWhenLoaded = true;
    if (!banner.requested && !banner.loaded) RequestBanner(lib);
    if (banner.loaded && !banner.onScreen) {
        banner.onScreen = true;
        Log::Info("Show Banner !!!!!!!!!!!!!!!!!!!!!!!!!!");
    }
}

void HouseAdLayer::HideBanner(QuorvelLib& lib) {
    Log::Info("Hide Banner !!!!!!!!!!!!!!!!!!!!!!!!!!");
    HouseAds::Slot& banner = lib.ads.banner;
    if (!banner.loaded) banner.showWhenLoaded = false;
    banner.onScreen = false;
}

void HouseAdLayer::RequestInterstitial(QuorvelLib& lib) {
    HouseAds::Slot& ad = lib.ads.interstitial;
    if (ad.requested || lib._isInterstitialshow) return;
    // A promotion picture already in memory needs no fetch, so the slot is ready within this call.
    if (lib.FullSceenImage) {
        ad.picture = lib.FullSceenImage;
        ad.link = lib.dataInfo.appUrl;
        ad.loaded = lib._isInterstitialshow = true;
        return;
    }
    if (lib.smartMoreApps.empty()) {
        InterstitialFailed(lib, "no house interstitial in the configuration");
        return;
    }
    ad.requested = true;
    ad.link = lib.smartMoreApps.front().url;
    lib.StartRoutine(LoadInterstitial(lib.smartMoreApps.front().image), "LoadInterstitial");
}

Routine HouseAdLayer::LoadInterstitial(std::string url) {
    auto result = std::make_shared<PictureResult>();
    if (PictureAddress::HasThreeLetterExtension(url)) co_await PictureFetch::Load(url, result);
    else result->error = "picture address without a three-letter extension";
    QuorvelLib* lib = QuorvelLib::quorvelLib;
    if (!lib) co_return;
    // Cleared before the result is judged: InterstitialFailed may call RequestInterstitial, which
    // returns at once while this flag is set.
    lib->ads.interstitial.requested = false;
    if (!result->picture) {
        InterstitialFailed(*lib, result->error);
        co_return;
    }
    lib->ads.interstitial.picture = result->picture;
    lib->ads.interstitial.loaded = lib->_isInterstitialshow = true;
}

// The counter bounds the retries: counting from 0 with maxRequestFail at 3, the third failure
// still requests again and the fourth stops. With no image configured, this method and
// RequestInterstitial call each other directly, and the same limit ends that recursion.
void HouseAdLayer::InterstitialFailed(QuorvelLib& lib, const std::string& why) {
    Log::Warning("quorvel OnInterstitialFailedLoading : " + why);
    lib._isInterstitialshow = false;
    ++lib.countRequestInterstitial;
    ++lib.indexFullScreen;
    if (QuorvelLib::IsInternetConnection() && lib.countRequestInterstitial <= lib.maxRequestFail) RequestInterstitial(lib);
}

void HouseAdLayer::ShowInterstitial(QuorvelLib& lib) {
    HideBanner(lib);
    HouseAds::Slot& ad = lib.ads.interstitial;
    if (!lib._isInterstitialshow || ad.onScreen) return;
    ad.onScreen = true;
    PlayServices::Call(HouseAds::PauseMusic);
}

void HouseAdLayer::CloseInterstitial(QuorvelLib& lib) {
    HouseAds::Slot& ad = lib.ads.interstitial;
    if (!ad.onScreen) return;
    // Shown once: the next one is loaded again on request.
    ad = HouseAds::Slot{};
    lib._isInterstitialshow = false;
    PlayServices::Call(HouseAds::PlayMusic);
}

void HouseAdLayer::Click(QuorvelLib& lib, bool interstitial) {
    const HouseAds::Slot& ad = interstitial ? lib.ads.interstitial : lib.ads.banner;
    if (!ad.onScreen || ad.link.empty()) return;
    lib.SendEvent(interstitial ? "Click Fullscreen" : "Click Level Ad", "Advertisment", "Download");
    Links::Open(ad.link);
    // Closed last, because ad refers to the slot itself and closing empties the link used above.
    if (interstitial) CloseInterstitial(lib);
}
