#pragma once
#include <string>
#include <vector>

/// What one scene draws from the atlas: it keeps only these pages while it is the current scene.
struct PageNeeds {
    /// Every shared page of these groups (atlas.json lists the pages of each group).
    std::vector<std::string> groups;
    /// The pages of these sprites: full-screen pictures that have pages of their own.
    std::vector<std::string> pictures;
    /// Pictures the scene shows one or some of, chosen only as it starts: decoded ahead like the
    /// others, but made into textures when first drawn, and let go after the scene's first frame
    /// when it did not draw them.
    std::vector<std::string> mayShow;
};

/// The pages of an atlas that a scene keeps: made at the switch, and made when first drawn.
struct PageChoice {
    std::vector<int> kept;
    std::vector<int> onFirstDraw;
};
