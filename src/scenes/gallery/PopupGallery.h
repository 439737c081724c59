#pragma once
#include <string>

class SceneManager;
class Transform;

/// Scenes that show every popup of the game as the player sees it: over the play background,
/// behind the dimming layer, opened by its animation. "GalleryPopups" lays them all out on one
/// canvas of 4 x 4 phone screens (render it at 1920x3200 to see each at its reference size);
/// "GalleryPopup<Kind>" shows one kind on a phone-sized screen.
class PopupGallery {
public:
    static constexpr const char* kGridScene = "GalleryPopups";
    static constexpr const char* kScenePrefix = "GalleryPopup";

    /// Registers the grid and the one-kind scenes from build index `firstIndex` on; returns
    /// the next free index.
    static int Register(SceneManager& scenes, int firstIndex);

private:
    static void BuildGrid();
    static void BuildSingle(const std::string& kind);
    /// The play background, the dimming layer and the sample popup of that kind in `screen`.
    static void FillScreen(Transform* screen, const std::string& kind);
};
