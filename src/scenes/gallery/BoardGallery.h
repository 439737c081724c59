#pragma once

class SceneManager;

/// "GalleryBoard": one bubble of every kind the catalogue draws (colours, elements, specials,
/// chains, locks, bumpers, smoke, cannon, the kit and the accessories), each labelled with
/// its identifier and template name, as the catalogue builds them.
class BoardGallery {
public:
    static constexpr const char* kScene = "GalleryBoard";

    /// Registers the scene at that build index.
    static void Register(SceneManager& scenes, int buildIndex);

private:
    static void Build();
};
