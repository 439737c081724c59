#include "platform/ui/Image.h"

#include "platform/core/GameObject.h"
#include "platform/render/Atlas.h"
#include "platform/render/DrawContext.h"
#include "platform/render/SpriteLookup.h"
#include "platform/ui/RectTransform.h"

bool Image::SetSpriteName(const std::string& name) {
    m_spriteName = name;
    m_sprite = SpriteLookup::Find(name, m_atlasGeneration.value);
    return m_sprite.value != nullptr;
}

const Sprite* Image::sprite() const {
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
        const float size[4] = {s->size.x, s->size.y, s->size.x, s->size.y};
        for (int i = 0; i < 4; ++i) {
            sh.border[i] = s->border[i];
            sh.borderFraction[i] = size[i] > 0 ? s->border[i] / size[i] : 0;
        }
    }
    return sh;
}

void Image::Draw(DrawContext& context) {
    const Affine2D toBackend = ToBackend(context);
    Rect rect = localRect();
    if (m_spriteName.empty()) {
        ImageGeometry::Build(context.NewMesh(), rect, UVRect{}, shape());
        context.Submit(0, toBackend, drawColor());
        return;
    }
    const Sprite* s = sprite();
    if (!s) {
        context.DrawPlaceholder(toBackend, rect);
        return;
    }
    if (preserveAspect && type != ImageType::Sliced) rect = ImageGeometry::FitAspect(rect, s->size, rectTransform()->pivot);
    ImageGeometry::Build(context.NewMesh(), rect, context.SpriteUV(*s), shape());
    context.Submit(context.SpriteTexture(*s), toBackend, drawColor());
}
