/*
 * Draws a text object in the world. PrepareDraw gives the sort key or declines when there is no
 * camera or text. Draw records its inputs and lays the text out only when the record cannot replay
 * them.
 */
#include "platform/render/TextMesh.h"

#include "platform/core/GameObject.h"
#include "platform/render/DrawContext.h"
#include "platform/render/DrawKey.h"
#include "platform/render/TextDrawer.h"

bool TextMesh::PrepareDraw(DrawKey& key, const DrawContext& context) {
    if (!context.hasCamera() || text.empty()) return false;
    key.pass = DrawKey::World;
    key.order = sortingOrder;
    key.depth = transform()->position().z;
    key.serial = serial();
    return true;
}

// Everything DrawLaidOut reads.
void TextMesh::PutInputs(DrawRecord& record, const Affine2D& toBackend) const {
    // A field that DrawLaidOut starts to read must be put here too, or a change to it could replay
    // the old drawing.
    record.BeginInputs();
    record.Put(toBackend);
    record.Put(characterSize);
    record.Put(anchor);
    record.Put(alignment);
    record.Put(lineSpacing);
    record.Put(drawColor());
    TextDrawer::PutStyle(record, style);
    record.PutText(text);
}

void TextMesh::Draw(DrawContext& context) {
    const Affine2D toBackend = context.worldToBackend() * transform()->localToWorld();
    DrawRecord& record = m_record.value;
    PutInputs(record, toBackend);
    if (record.Replay(context)) return;
    DrawLaidOut(context, toBackend);
    record.Keep(context);
}

void TextMesh::DrawLaidOut(DrawContext& context, const Affine2D& toBackend) {
    TextLayout::Settings settings;
    // The wrap width stays 0, so lines end only at line breaks in the text; Prepare fills in the
    // size and ladder index.
    settings.alignment = alignment;
    settings.lineSpacing = lineSpacing;
    TextLayout& layout = m_layout.value;
    if (!TextDrawer::Prepare(context, layout, text, characterSize, settings, toBackend)) return;
    // Needs the width and height that Prepare has just brought up to date.
    const Vector2 origin = TextLayout::AnchorOrigin(anchor, layout.width(), layout.height());
    TextDrawer::Draw(context, layout, origin, toBackend, style, drawColor());
}
