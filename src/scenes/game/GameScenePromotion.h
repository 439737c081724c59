#pragma once

/// What the game scene carries for the promotion client: the banner's object, the house ads
/// drawn over everything, and the two share controllers behind the invite menu's buttons.
class GameScenePromotion {
public:
    static constexpr const char* kAdsObject = "Ads";
    static constexpr const char* kShareObject = "Share";
    /// Over every menu of the scene: an interstitial covers them all.
    static constexpr int kAdOrder = 90;

    static void Build();
};
