/*
 * Keeps a banner record for each scene and object name, and forwards requests to the shared ad
 * library object when one exists. Start marks the banner as wanted and zeroes the request counters
 * before asking for ads; destruction hides it again.
 */
#include "promotion/Ads.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneManager.h"
#include "promotion/QuorvelLib.h"

std::string Ads::Key() const { return SceneManager::Current().activeSceneName() + "_" + gameObject()->name; }

void Ads::Start() {
    ShowBanner();
    if (QuorvelLib* lib = QuorvelLib::quorvelLib) {
        lib->countRequestBanner = 0;
        lib->countRequestInterstitial = 0;
    }
    RequestAds();
}

void Ads::ShowBanner() {
    // An unknown key gets an empty entry here, filled just below; a known key keeps its banner.
    std::shared_ptr<Banner>& banner = _registerdBanners[Key()];
    if (!banner) banner = std::make_shared<Banner>();
    banner->showWhenLoaded = true;
}

void Ads::RequestAds() {
    if (QuorvelLib* lib = QuorvelLib::quorvelLib) {
        lib->ShowBanner();
        lib->RequestInterstitial();
    }
}

void Ads::HideBanner() {
    auto it = _registerdBanners.find(Key());
    if (it == _registerdBanners.end()) return;
    it->second->showWhenLoaded = false;
    if (QuorvelLib* lib = QuorvelLib::quorvelLib) lib->HideBanner();
}

void Ads::OnDestroy() {
    // Hides the banner even when no record is registered under this key, a case where HideBanner
    // returns early.
    if (QuorvelLib* lib = QuorvelLib::quorvelLib) lib->HideBanner();
    HideBanner();
}
