#pragma once
#include <string>

#include "platform/render/DrawRecord.h"
#include "platform/render/NotCopied.h"
#include "platform/render/Sprite.h"
#include "platform/ui/ImageGeometry.h"
#include "platform/ui/UIGraphic.h"

/// A sprite of the atlas stretched over its rectangle, nine-sliced by the sprite's border, or
/// filled part way (bars, radial timers, the lanterns' water). Without a sprite name it fills the
/// rectangle with its colour (dimmers, flat panels).
class Image : public Behaviour<Image, UIGraphic> {
public:
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    /// See ImageShape::fillOrigin.
    int fillOrigin = 0;
    bool fillClockwise = true;
    /// 0..1 of the image shown when filled; values outside are clamped when drawn.
    float fillAmount = 1;
    /// Keeps the sprite's proportions inside the rectangle (simple and filled images).
    bool preserveAspect = false;

    bool SetSpriteName(const std::string& name) override;
    std::string spriteName() const override { return m_spriteName; }
    /// The sprite, or null when none is set or the atlas lacks it.
    const Sprite* sprite() const;
    /// Sizes the rectangle to the sprite's authored size (1 authored px = 1 reference px).
    void SetNativeSize();
    /// The shape this image draws with its sprite's borders.
    ImageShape shape() const;

    /// Draws the shape with the sprite (a flat colour without a name, a placeholder for a
    /// name the atlas lacks), tinted by drawColor().
    void Draw(DrawContext& context) override;

private:
    std::string m_spriteName;
    mutable NotCopied<const Sprite*> m_sprite;
    mutable NotCopied<unsigned> m_atlasGeneration;
    NotCopied<DrawRecord> m_record;

    void PutInputs(DrawRecord& record, const Affine2D& toBackend, const Rect& rect, const Sprite* s,
                   const ImageShape& sh);
    void DrawShape(DrawContext& context, const Affine2D& toBackend, Rect rect, const Sprite* s, const ImageShape& sh);
};
