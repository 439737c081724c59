#pragma once
#include <memory>
#include <string>

class Picture;

struct FacebookShare {
    std::string name, caption, description, link, picture;
};

struct TwiterShare {
    std::string message;
    /// One or more picture addresses separated by ";".
    std::string picture;
    std::shared_ptr<const Picture> twitterImage;
};

struct FacebookInvite {
    std::string message;
};

struct NumberLevelPassedToRate {
    std::string rate_condition = "5";
};

struct LevelAds {
    std::string url, image;
};

struct DailyReward {
    std::string time, item;
};

/// The promotion record of the configuration answer: the full-screen promotion, the share and
/// invite texts, the rate condition and the map's level advertisement.
struct DataInfo {
    std::string appUrl, thumbnailUrl;
    FacebookShare facebook_share;
    TwiterShare twiter_share;
    FacebookInvite facebook_invite;
    NumberLevelPassedToRate number_level_passed_to_rate;
    LevelAds levelAds;
    DailyReward daily_reward;
};
