/*
 * Draws a sprite, a flat colour or a placeholder over the rectangle, and reuses the previous
 * result when nothing it depends on has changed. Draw collects the transform, rectangle, sprite
 * and shape, hands them to the record and builds new triangles only if the record can't replay.
 * The sprite pointer is cached beside the atlas generation it was looked up in, and the name is
 * kept so that it can be found again.
 */
#include "platform/ui/Image.h"

#include "platform/core/GameObject.h"
#include "platform/render/Atlas.h"
#include "platform/render/DrawContext.h"
#include "platform/render/SpriteLookup.h"
#include "platform/ui/RectTransform.h"

bool Image::SetSpriteName(const std::string& name) {
    m_spriteName = name;
    // Nothing else here sets m_atlasGeneration; the test in sprite() relies on this lookup to
    // bring it up to date.
    m_sprite = SpriteLookup::Find(name, m_atlasGeneration.value);
    return m_sprite.value != nullptr;
}

const Sprite* Image::sprite() const {
    // A new atlas generation makes the cached pointer stale, so the sprite is looked up by name
    // before the pointer is used again.
    if (m_atlasGeneration.value != Atlas::generation()) m_sprite = SpriteLookup::Find(m_spriteName, m_atlasGeneration.value);
    return m_sprite.value;
}

void Image::SetNativeSize() {
    if (const Sprite* s = sprite()) rectTransform()->SetSize(s->size);
}

ImageShape Image::shape() const {
    ImageShape sh;
    sh.type = type;
    sh.fillMethod = fillMethod;
    sh.fillOrigin = fillOrigin;
    sh.fillClockwise = fillClockwise;
    sh.fillAmount = fillAmount;
    if (const Sprite* s = sprite(); s && type == ImageType::Sliced) {
        // Ordered to pair with the borders (left, bottom, right, top): widths for the even places,
        // heights for the odd ones.
        const float size[4] = {s->size.x, s->size.y, s->size.x, s->size.y};
        for (int i = 0; i < 4; ++i) {
            sh.border[i] = s->border[i];
            // A left border of 12 on a sprite 48 wide gives 0.25; a zero size gives 0 instead of a
            // division by zero.
            sh.borderFraction[i] = size[i] > 0 ? s->border[i] / size[i] : 0;
        }
    }
    return sh;
}

void Image::Draw(DrawContext& context) {
    const Affine2D toBackend = ToBackend(context);
    const Rect rect = localRect();
    const Sprite* s = m_spriteName.empty() ? nullptr : sprite();
    const ImageShape sh = shape();
    DrawRecord& record = m_record.value;
    PutInputs(record, toBackend, rect, s, sh);
    if (record.Replay(context)) return;
    DrawShape(context, toBackend, rect, s, sh);
    record.Keep(context);
}

// Everything DrawShape reads; the sprite's place in its page changes only with the atlas,
// which the record watches itself.
void Image::PutInputs(DrawRecord& record, const Affine2D& toBackend, const Rect& rect, const Sprite* s,
                      const ImageShape& sh) {
    // A new property that affects DrawShape must be put here too, or an old drawing would be
    // replayed after it changes.
    record.BeginInputs();
    record.Put(toBackend);
    record.Put(rect);
    record.Put(s);
    // The sprite is null both for an empty name and for an unknown one; this flag tells the flat
    // colour from the placeholder.
    record.Put(m_spriteName.empty());
    record.Put(preserveAspect);
    record.Put(rectTransform()->pivot);
    record.Put(drawColor());
    record.Put(sh.type);
    record.Put(sh.fillMethod);
    record.Put(sh.fillOrigin);
    record.Put(sh.fillClockwise);
    record.Put(sh.fillAmount);
    record.Put(sh.border);
    record.Put(sh.borderFraction);
}

void Image::DrawShape(DrawContext& context, const Affine2D& toBackend, Rect rect, const Sprite* s, const ImageShape& sh) {
    if (m_spriteName.empty()) {
        ImageGeometry::Build(context.NewMesh(), rect, UVRect{}, sh);
        context.Submit(0, toBackend, drawColor());
        return;
    }
    if (!s) {
        context.DrawPlaceholder(toBackend, rect);
        return;
    }
    // The rectangle is fitted before the fill is applied, so fillAmount counts from the fitted
    // image's edges. The parameter is a copy, so the recorded input keeps the full rectangle.
    if (preserveAspect && type != ImageType::Sliced) rect = ImageGeometry::FitAspect(rect, s->size, rectTransform()->pivot);
    ImageGeometry::Build(context.NewMesh(), rect, context.SpriteUV(*s), sh);
    context.Submit(context.SpriteTexture(*s), toBackend, drawColor());
}
