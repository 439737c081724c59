#pragma once
#include <functional>
#include <string>

/// The services of the play that live above it (the map, the promotion client and the ad
/// layer), reached through hooks that those parts install when they start. Unset hooks keep
/// the defaults given here.
class PlayServices {
public:
    /// The level-select map's notice of a new unlock (LevelSelectController's statics).
    static inline std::function<void(int newUnlockedLevel, bool moveSquirrelIcon)> SetNewUnlockedLevel;
    /// The promotion configuration's rate condition (`number_level_passed_to_rate`), as text.
    static inline std::function<std::string()> RateCondition;
    /// The promotion library's full-screen ad.
    static inline std::function<void()> ShowFullScreenAd;
    /// The ad layer's interstitial: preload and show.
    static inline std::function<void()> PreloadInterstitial;
    static inline std::function<void()> ShowInterstitial;
    /// The ad layer's banner, hidden when an endless play goes home.
    static inline std::function<void()> HideBanner;
    /// The promotion configuration's rating link (`RateURL`); empty when there is none.
    static inline std::function<std::string()> RateURL;
    /// The social service's invite and share (the invite menu shows a button only for a set hook).
    static inline std::function<void()> InviteFriends;
    static inline std::function<void()> ShareGame;

    /// Wins between rating prompts when the configuration gives no usable number.
    static constexpr int DEFAULT_RATE_CONDITION = 5;

    /// The rate condition as a positive integer, or the default.
    static int RateConditionValue();
    /// Calls the hook when it is set.
    static void Call(const std::function<void()>& hook) {
        if (hook) hook();
    }
    /// Clears every hook (a new test, a new scene set-up).
    static void Reset();
};
