#pragma once

class SceneManager;

/// "GalleryPowers": the power panel, which no scene carries yet, open with a charge that unlocks
/// the first powers, and the squirrel counter sending faces from around the screen to its place
/// where each pops with its "End" clip.
class PowerGallery {
public:
    static constexpr const char* kScene = "GalleryPowers";
    /// The charge shown: past one power's cost, short of the full bar.
    static constexpr float kShownProgress = 14;

    static void Register(SceneManager& scenes, int buildIndex);
    static void Build();
};
