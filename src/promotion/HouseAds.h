#pragma once
#include <functional>
#include <memory>
#include <string>

class Picture;

/// The ad layer of this build: no ad SDK, so banners and interstitials are the maker's own
/// pictures from the promotion configuration, drawn by the game (the scenes' ad views read this
/// state). Nothing about the player is sent anywhere.
struct HouseAds {
    struct Slot {
        std::shared_ptr<const Picture> picture;
        std::string link;
        bool requested = false;
        bool loaded = false;
        bool onScreen = false;
        /// A banner hidden before it loaded stays hidden when it loads.
        bool showWhenLoaded = true;
    };
    Slot banner;
    Slot interstitial;

    /// The music hooks of the audio manager: an interstitial on screen pauses the music.
    static inline std::function<void()> PauseMusic;
    static inline std::function<void()> PlayMusic;
};
