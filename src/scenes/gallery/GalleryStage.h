#pragma once
#include <string>

#include "platform/core/Color.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"

class Canvas;

/// What every gallery scene stands on: the main camera and an overlay canvas.
class GalleryStage {
public:
    /// Makes the camera and a root canvas of that reference size (kept whole on any screen).
    static Canvas* Build(Vector2 referenceResolution);
    /// A world sprite behind everything that covers the camera's view at any aspect.
    static void AddWorldBackground(const std::string& sprite);
    /// An outlined world label centred at a point, over the gallery's pieces.
    static void AddWorldLabel(const std::string& text, Vector3 at, float size, Color color = Color::White());
};
