/*
 * Groups four reward records into one value; numbers start at 0 and strings empty, so a record
 * nobody filled carries no coins.
 */
#pragma once
#include <string>

struct RateReward {
    std::string url;
    int coin = 0;
};

struct VideoReward {
    int coin = 0;
};

struct FbLoginReward {
    std::string name;
    int coin = 0;
};

struct ShareFBReward {
    int time = 0;
    int coin = 0;
};

/// The free-coin rewards of the free-coin answer.
struct RewardInfo {
    RateReward rate_reward;
    VideoReward video_reward;
    FbLoginReward fb_reward;
    ShareFBReward fb_Share_reward;
};
