#pragma once
#include <string>

class Canvas;
class GameObject;
class Transform;

/// What the splash, loading and home screens stand on: a camera and screen canvases, each
/// canvas able to carry a picture that covers it at any aspect.
class ScreenStage {
public:
    /// Builds the camera and a canvas of `sortingOrder` covered by the background `sprite` (UI
    /// art of 480 x 800 reference px); returns the canvas.
    static Canvas* Build(const std::string& sprite, int sortingOrder = 0);
    /// The camera alone (its clear colour shows where nothing is drawn).
    static void AddCamera();
    /// A screen canvas of its own, above the others by its order (the store, the loading screen).
    static Canvas* AddCanvas(const std::string& name, int sortingOrder);
    /// A picture covering `parent` (a canvas or a full rectangle), cropped rather than stretched.
    static GameObject* AddCover(const std::string& name, Transform* parent, const std::string& sprite);
};
