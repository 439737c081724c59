/*
 * Lets a graphic whose inputs are unchanged skip building its draw items. The caller gathers
 * inputs into m_next, then asks Replay, which either resubmits the stored items or marks where the
 * frame's list stands. After false the graphic draws, and Keep copies everything past that mark.
 */
#include "platform/render/DrawRecord.h"

#include "platform/render/Atlas.h"
#include "platform/render/DrawContext.h"

bool DrawRecord::Replay(DrawContext& context) {
    m_recording = context.recordsOn();
    const bool same = m_valid && m_recording && m_inputs == m_next && m_textureChanges == context.textureChanges() &&
                      m_atlasGeneration == Atlas::generation();
    if (same) {
        context.SubmitAgain(m_items, m_placeholders);
        m_recording = false;
        return true;
    }
    m_firstItem = context.list().items().size();
    m_firstPlaceholders = context.placeholders();
    return false;
}

void DrawRecord::Keep(DrawContext& context) {
    // After a successful Replay the flag is already off, so the stored record stays as it is.
    if (!m_recording) return;
    m_recording = false;
    m_inputs.swap(m_next);
    m_items.Clear();
    m_items.Append(context.list(), m_firstItem);
    m_placeholders = context.placeholders() - m_firstPlaceholders;
    // Read after drawing: a glyph made while drawing this graphic is part of what it recorded.
    m_textureChanges = context.textureChanges();
    m_atlasGeneration = Atlas::generation();
    m_valid = true;
}
