#pragma once
#include <string>

#include "platform/core/Transform.h"
#include "platform/render/DrawRecord.h"
#include "platform/render/Graphic.h"
#include "platform/render/NotCopied.h"
#include "platform/render/TextLayout.h"
#include "platform/render/TextStyle.h"

/// Text in the world (score pop-ups, labels on board objects), drawn with the world sprites by
/// sorting order and depth. Its colour is the graphic's colour.
class TextMesh : public Behaviour<TextMesh, Graphic> {
public:
    std::string text;
    /// Height of the font's em in world units at scale 1.
    float characterSize = 0.5f;
    TextAnchor anchor = TextAnchor::MiddleCenter;
    TextAlignment alignment = TextAlignment::Center;
    float lineSpacing = 1;
    TextStyle style;

    bool PrepareDraw(DrawKey& key, const DrawContext& context) override;
    void Draw(DrawContext& context) override;

private:
    NotCopied<TextLayout> m_layout;
    NotCopied<DrawRecord> m_record;

    void PutInputs(DrawRecord& record, const Affine2D& toBackend) const;
    void DrawLaidOut(DrawContext& context, const Affine2D& toBackend);
};
