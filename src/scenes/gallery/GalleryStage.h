#pragma once
#include "platform/core/Vector2.h"

class Canvas;

/// What every gallery scene stands on: the main camera and an overlay canvas.
class GalleryStage {
public:
    /// Makes the camera and a root canvas of that reference size (kept whole on any screen).
    static Canvas* Build(Vector2 referenceResolution);
};
