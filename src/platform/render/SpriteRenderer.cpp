/*
 * Draws a named atlas sprite as one textured quad in world space. The name is the lasting state;
 * the sprite pointer is a cache, looked up again once the atlas generation has moved on.
 * PrepareDraw supplies the sort key, and Draw then lists its inputs in the record and builds the
 * quad only if the record cannot replay them.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/core/GameObject.h"
#include "platform/render/Atlas.h"
#include "platform/render/DrawContext.h"
#include "platform/render/DrawKey.h"
#include "platform/render/SpriteLookup.h"

bool SpriteRenderer::SetSpriteName(const std::string& name) {
    m_spriteName = name;
    m_sprite = SpriteLookup::Find(name, m_atlasGeneration);
    return m_sprite != nullptr;
}

const Sprite* SpriteRenderer::sprite() const {
    if (m_atlasGeneration != Atlas::generation()) m_sprite = SpriteLookup::Find(m_spriteName, m_atlasGeneration);
    return m_sprite;
}

bool SpriteRenderer::PrepareDraw(DrawKey& key, const DrawContext& context) {
    // An empty name draws nothing, while a name that was set but not found still passes and ends
    // as the placeholder.
    if (!context.hasCamera() || m_spriteName.empty()) return false;
    key.pass = DrawKey::World;
    key.order = sortingOrder;
    key.depth = transform()->position().z;
    key.serial = serial();
    return true;
}

void SpriteRenderer::Draw(DrawContext& context) {
    const Affine2D toBackend = context.worldToBackend() * transform()->localToWorld();
    const Sprite* s = sprite();
    DrawRecord& record = m_record.value;
    record.BeginInputs();
    record.Put(toBackend);
    record.Put(s);
    record.Put(flipX);
    record.Put(flipY);
    record.Put(drawColor());
    if (record.Replay(context)) return;
    DrawSprite(context, toBackend, s);
    record.Keep(context);
}

void SpriteRenderer::DrawSprite(DrawContext& context, const Affine2D& toBackend, const Sprite* s) {
    if (!s) {
        context.DrawPlaceholder(toBackend, {-0.5f, -0.5f, 1, 1});
        return;
    }
    const Vector2 size = s->worldSize();
    Rect rect{-s->pivot.x * size.x, -s->pivot.y * size.y, size.x, size.y};
    UVRect uv = context.SpriteUV(*s);
    // Flipping mirrors the picture about the pivot, which stays where the transform puts it.
    if (flipX) {
        // With pivot x 0.25 and width 2 the quad spans -0.5 to 1.5 and becomes -1.5 to 0.5;
        // swapping u then mirrors the texels.
        rect.x = -rect.xMax();
        std::swap(uv.u0, uv.u1);
    }
    if (flipY) {
        rect.y = -rect.yMax();
        std::swap(uv.v0, uv.v1);
    }
    context.NewMesh().AddQuad(rect, uv);
    context.Submit(context.SpriteTexture(*s), toBackend, drawColor());
}
