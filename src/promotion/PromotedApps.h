#pragma once
#include <cstdint>
#include <string>

/// A promoted app of the more-apps grid.
struct MoreVo {
    std::string appUrl, title, description, thumbnailUrl, star;
};

/// A big promotion image or a smart more-apps entry.
struct SmartMoreApp {
    std::string url, image;
};

/// An ad network listed for banners or full-screen ads.
struct AdShow {
    std::string name;
    int64_t index = 0;
};

/// An app to install for coins.
struct InstallItem {
    int id = 0;
    std::string name, description, iconUrl, installUrl;
    int coin = 0;
};
