#pragma once
#include <memory>

#include "platform/ui/UIGraphic.h"

class Picture;

/// A picture made at run time (Picture) stretched over its rectangle; without one it fills the
/// rectangle with its colour, so a slot whose picture has not come yet still shows its place.
class RawImage : public Behaviour<RawImage, UIGraphic> {
public:
    std::shared_ptr<const Picture> picture;
    /// Keeps the picture's proportions inside the rectangle.
    bool preserveAspect = true;

    void Draw(DrawContext& context) override;
};
