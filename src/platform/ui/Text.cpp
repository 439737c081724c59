/*
 * Draws a label by replaying the last recorded drawing while its inputs are unchanged, and
 * otherwise by laying the text out again and recording the result. With best fit on, a search over
 * whole sizes comes before the final layout. The search and the final layout share one layout
 * object, so it must be prepared at the chosen size before drawing.
 */
#include "platform/ui/Text.h"

#include <cmath>

#include "platform/render/DrawContext.h"
#include "platform/render/DrawRecord.h"
#include "platform/render/TextDrawer.h"

namespace {
constexpr float kFitSlack = 0.5f;  // reference pixels of rounding allowed before a text counts as too big
}

void Text::SetThreeD(Color depthColor, float depth) {
    style.shadow = true;
    style.shadowColor = depthColor;
    style.shadowOffset = {depth, -depth};
}

Vector2 Text::preferredSize() const { return {m_layout.value.width(), m_layout.value.height()}; }

TextLayout::Settings Text::LayoutSettings(const Rect& rect) const {
    TextLayout::Settings settings;
    settings.alignment = alignment;
    settings.lineSpacing = lineSpacing;
    // Zero stands for no wrapping, so a wrapped text in a collapsed rectangle gets a width of at
    // least 1 instead.
    settings.wrapWidth = wrap ? std::max(rect.width, 1.0f) : 0;
    return settings;
}

bool Text::Fits(const Rect& rect) const {
    const TextLayout& layout = m_layout.value;
    return layout.width() <= rect.width + kFitSlack && layout.height() <= rect.height + kFitSlack;
}

float Text::FittedSize(DrawContext& context, const Rect& rect, const Affine2D& toBackend) {
    const FitKey key{text, rect.width, rect.height, fontSize, minFontSize, lineSpacing, wrap};
    if (key == m_fitKey.value) return m_fitSize.value;
    // Whole reference pixels between the bounds, largest that fits; the smallest when none does.
    int lo = static_cast<int>(std::ceil(std::min(minFontSize, fontSize)));
    int hi = static_cast<int>(std::floor(fontSize));
    int best = lo;
    // Binary search that relies on smaller sizes fitting whenever a larger one does. For bounds 10
    // to 28 where 21 is the largest that fits, it tries 19 (fits), 24 (too big), 21 (fits) and 22
    // (too big), and keeps 21.
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        const bool ok = TextDrawer::Prepare(context, m_layout.value, text, static_cast<float>(mid), LayoutSettings(rect), toBackend);
        if (ok && Fits(rect)) {
            best = mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    m_fitKey = key;
    m_fitSize = static_cast<float>(best);
    return m_fitSize.value;
}

// Gives the top left corner of the block, with y pointing up. For a rectangle from y -50 to 50 and
// a block 30 high, top gives 50, middle 15 and bottom -20.
Vector2 Text::BlockOrigin(const Rect& rect) const {
    const TextLayout& layout = m_layout.value;
    const float slackX = rect.width - layout.width();
    const float x = alignment == TextAlignment::Left ? rect.x : alignment == TextAlignment::Center ? rect.x + slackX / 2 : rect.x + slackX;
    const float y = verticalAlignment == VerticalAlignment::Top      ? rect.yMax()
                    : verticalAlignment == VerticalAlignment::Middle ? rect.center().y + layout.height() / 2
                                                                     : rect.y + layout.height();
    return {x, y};
}

// Everything Draw reads: the layout and the fitted size follow from these.
void Text::PutInputs(DrawRecord& record, const Affine2D& toBackend, const Rect& rect) const {
    // A new field that affects drawing must be put here too, or a change to it would replay the
    // old picture.
    record.BeginInputs();
    record.Put(toBackend);
    record.Put(rect);
    record.Put(fontSize);
    record.Put(bestFit);
    record.Put(minFontSize);
    record.Put(alignment);
    record.Put(verticalAlignment);
    record.Put(lineSpacing);
    record.Put(wrap);
    record.Put(drawColor());
    TextDrawer::PutStyle(record, style);
    record.PutText(text);
}

void Text::Draw(DrawContext& context) {
    if (text.empty()) return;
    const Affine2D toBackend = ToBackend(context);
    const Rect rect = localRect();
    DrawRecord& record = m_record.value;
    PutInputs(record, toBackend, rect);
    if (record.Replay(context)) return;
    DrawLaidOut(context, toBackend, rect);
    record.Keep(context);
}

void Text::DrawLaidOut(DrawContext& context, const Affine2D& toBackend, const Rect& rect) {
    const float size = bestFit ? FittedSize(context, rect, toBackend) : fontSize;
    // Needed even after FittedSize, whose last attempt may have left the layout at a size that did
    // not fit.
    if (!TextDrawer::Prepare(context, m_layout.value, text, size, LayoutSettings(rect), toBackend)) return;
    m_shownSize = size;
    TextDrawer::Draw(context, m_layout.value, BlockOrigin(rect), toBackend, style, drawColor());
}
