#pragma once
#include <string>

#include "platform/core/Transform.h"
#include "platform/render/DrawRecord.h"
#include "platform/render/Graphic.h"
#include "platform/render/NotCopied.h"
#include "platform/render/Sprite.h"

/// Draws one sprite of the atlas in world space at its object's transform: the sprite's world
/// size times the object's world scale, turned by its world rotation, placed by the sprite pivot.
class SpriteRenderer : public Behaviour<SpriteRenderer, Graphic> {
public:
    bool flipX = false;
    bool flipY = false;

    bool SetSpriteName(const std::string& name) override;
    std::string spriteName() const override { return m_spriteName; }
    /// The sprite, or null when none is set or the name is missing from the atlas.
    const Sprite* sprite() const;
    /// Shown or hidden without touching the object's active flag.
    bool visible() const { return enabled(); }
    void SetVisible(bool v) { SetEnabled(v); }

    bool PrepareDraw(DrawKey& key, const DrawContext& context) override;
    void Draw(DrawContext& context) override;

private:
    std::string m_spriteName;
    mutable const Sprite* m_sprite = nullptr;
    mutable unsigned m_atlasGeneration = 0;  // the atlas load m_sprite was looked up in
    NotCopied<DrawRecord> m_record;

    void DrawSprite(DrawContext& context, const Affine2D& toBackend, const Sprite* s);
};
