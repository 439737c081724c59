#pragma once

class SceneManager;

/// "GalleryThrower": the thrower rig in each of its poses side by side, each labelled with its
/// animation's name and what it is for, over the play background.
class ThrowerGallery {
public:
    static constexpr const char* kScene = "GalleryThrower";

    /// Registers the scene at that build index.
    static void Register(SceneManager& scenes, int buildIndex);

private:
    static void Build();
};
