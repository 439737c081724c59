/*
 * Reads the rate condition from its hook with a fallback for unusable text, and clears the hooks.
 */
#include "gameplay/PlayServices.h"

#include <cstdlib>

int PlayServices::RateConditionValue() {
    if (!RateCondition) return DEFAULT_RATE_CONDITION;
    const std::string text = RateCondition();
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    // The whole text must be a number from 1 to 1000000: "12" gives 12, while "12a", "0" and "-3"
    // give the default 5.
    if (text.empty() || *end != '\0' || v <= 0 || v > 1000000) return DEFAULT_RATE_CONDITION;
    return static_cast<int>(v);
}

void PlayServices::Reset() {
    SetNewUnlockedLevel = nullptr;
    RateCondition = nullptr;
    ShowFullScreenAd = nullptr;
    PreloadInterstitial = nullptr;
    ShowInterstitial = nullptr;
    HideBanner = nullptr;
    RateURL = nullptr;
    InviteFriends = nullptr;
    ShareGame = nullptr;
}
