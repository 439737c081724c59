#pragma once
#include <string>

#include "platform/core/Routine.h"

class QuorvelLib;

/// The client's banner and interstitial on house ads. The banner is the configuration's level
/// advertisement picture; the interstitial is the full-screen promotion picture, or else the
/// first smart more-apps image. Loading failures follow the client's reload limit.
class HouseAdLayer {
public:
    /// Seconds before a failed banner load is tried again.
    static constexpr float kBannerRetry = 5;
    /// Banner loads tried in a row before waiting for the next request.
    static constexpr int kBannerTries = 4;

    static void RequestBanner(QuorvelLib& lib);
    static void ShowBanner(QuorvelLib& lib);
    static void HideBanner(QuorvelLib& lib);
    static void RequestInterstitial(QuorvelLib& lib);
    static void ShowInterstitial(QuorvelLib& lib);
    static void CloseInterstitial(QuorvelLib& lib);
    static void Click(QuorvelLib& lib, bool interstitial);

private:
    static Routine LoadBanner(std::string url, int attempt);
    static Routine LoadInterstitial(std::string url);
    static void BannerLoaded(QuorvelLib& lib);
    static void InterstitialFailed(QuorvelLib& lib, const std::string& why);
};
