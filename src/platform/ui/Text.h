#pragma once
#include <string>

#include "platform/render/DrawRecord.h"
#include "platform/render/NotCopied.h"
#include "platform/render/TextLayout.h"
#include "platform/render/TextStyle.h"
#include "platform/ui/UIGraphic.h"

/// A label on a canvas in the game's font, placed in its rectangle by the alignments. The bold
/// "three-dimensional" look is the style's drop shadow: a darker copy offset down and right (an
/// outline can go with it). Layouts are kept until the text, the size or the rectangle change,
/// so a counter that changes every frame only lays out its new digits.
class Text : public Behaviour<Text, UIGraphic> {
public:
    std::string text;
    /// Em size in reference pixels (the largest size when bestFit is on).
    float fontSize = 28;
    TextAlignment alignment = TextAlignment::Center;
    VerticalAlignment verticalAlignment = VerticalAlignment::Middle;
    float lineSpacing = 1;
    /// Breaks lines at spaces to stay within the rectangle's width; off, lines run over.
    bool wrap = true;
    /// Shrinks the size (down to minFontSize) until the text fits the rectangle.
    bool bestFit = false;
    float minFontSize = 10;
    TextStyle style;

    /// Labels let presses through to the button under them unless told otherwise.
    Text() { raycastTarget = false; }

    /// Sets the shadow that gives the three-dimensional look: `depth` of the font size down and
    /// to the right, in the colour given.
    void SetThreeD(Color depthColor, float depth = 0.08f);
    /// The size the text was last laid out at (after best fit), 0 before the first draw.
    float shownFontSize() const { return m_shownSize.value; }
    /// Width and height of the laid-out text block at the last draw, reference pixels.
    Vector2 preferredSize() const;

    /// Lays out (when anything changed) and draws shadow, outline and letters in drawColor().
    void Draw(DrawContext& context) override;

private:
    struct FitKey {
        std::string text;
        float width = -1, height = -1, maxSize = 0, minSize = 0, lineSpacing = 0;
        bool wrap = false;
        bool operator==(const FitKey&) const = default;
    };
    NotCopied<TextLayout> m_layout;
    NotCopied<FitKey> m_fitKey;
    NotCopied<float> m_fitSize;
    NotCopied<float> m_shownSize;
    NotCopied<DrawRecord> m_record;

    TextLayout::Settings LayoutSettings(const Rect& rect) const;
    float FittedSize(DrawContext& context, const Rect& rect, const Affine2D& toBackend);
    bool Fits(const Rect& rect) const;
    Vector2 BlockOrigin(const Rect& rect) const;
    void PutInputs(DrawRecord& record, const Affine2D& toBackend, const Rect& rect) const;
    void DrawLaidOut(DrawContext& context, const Affine2D& toBackend, const Rect& rect);
};
