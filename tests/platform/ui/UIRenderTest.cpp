/*
 * Renders canvases with images, text and buttons into a 240 x 400 picture and checks single pixels
 * or counts of pixels that differ from a colour. Tests build the scene with MakeCanvas and Make,
 * call RenderFrame, then read the result through At, CountNot or pixels. On a screen canvas, a
 * reference position (x, y) lands at pixel (120 + x / 2, 200 + y / 2), with y pointing up. Sampled
 * points are chosen just inside and outside the expected edges, so a change to a size or position
 * means working them out again. Tests that draw text first require the font.
 */
#include <gtest/gtest.h>

#include "../render/RenderTestSupport.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UI.h"

using namespace rendertest;

namespace {

// 240 x 400 pixels: the 480 x 800 reference at half scale, canvas centre at pixel (120, 200).
// The camera shows 40 pixels per world unit.
class UIRenderTest : public RenderFixture {
protected:
    UIRenderTest() : RenderFixture(240, 400) {}

    Canvas* MakeCanvas(int order = 0) {
        auto* canvas = GameObject::Create("canvas")->AddComponent<Canvas>();
        canvas->sortingOrder = order;
        return canvas;
    }
    // Puts one graphic of type T on a new object under the canvas. The sprite name is tested at
    // run time, so the SetSpriteName call must compile for each T in use, Text included, even when
    // no name is passed.
    template <class T>
    T* Make(Canvas* canvas, Vector2 position, Vector2 size, const char* sprite = "") {
        auto* rt = RectTransform::Of(GameObject::Create("ui", canvas->transform()));
        rt->sizeDelta = size;
        rt->SetAnchoredPosition(position);
        T* t = rt->gameObject()->template AddComponent<T>();
        if (sprite[0]) t->SetSpriteName(sprite);
        return t;
    }
};

TEST_F(UIRenderTest, ImageFillsItsRectAtTheCanvasScale) {
    Image* image = Make<Image>(MakeCanvas(), {0, 0}, {100, 60}, "white");
    image->color = {1, 0, 0, 1};
    RenderFrame();
    EXPECT_TRUE(Near(At(120, 200), kRed)) << At(120, 200);
    EXPECT_TRUE(Near(At(144, 214), kRed)) << "50 x 30 pixels: " << At(144, 214);
    // The image spans x 95 to 145 and y 185 to 215, so 144 and 214 are the last samples inside,
    // and 146 and 216 lie just outside.
    EXPECT_TRUE(Near(At(146, 200), kBlack)) << At(146, 200);
    EXPECT_TRUE(Near(At(120, 216), kBlack)) << At(120, 216);
    EXPECT_EQ(render->placeholdersDrawn(), 0);
}

TEST_F(UIRenderTest, SlicedPanelKeepsItsBorderThin) {
    Image* panel = Make<Image>(MakeCanvas(), {0, 0}, {200, 100}, "panel");
    panel->type = ImageType::Sliced;
    RenderFrame();  // 100 x 50 pixels, the 4 reference px border is 2 pixels
    EXPECT_TRUE(Near(At(120, 200), kGreen)) << At(120, 200);
    EXPECT_TRUE(Near(At(70, 200), kRed)) << At(70, 200);
    // The panel starts at x 70 and its border takes pixels 70 and 71. A border stretched with the
    // panel would still be red at 73.
    EXPECT_TRUE(Near(At(73, 200), kGreen)) << "the border does not stretch: " << At(73, 200);
    EXPECT_TRUE(Near(At(120, 224), kRed)) << At(120, 224);
}

TEST_F(UIRenderTest, NeighbouringImagesAtFractionalPixelsMeetWithoutASeam) {
    // 10.6 pixels wide each, the first from pixel 10.6 to 21.2: a renderer that truncates the
    // left edge and the width one by one leaves pixel 20 empty.
    Canvas* canvas = MakeCanvas();
    // The centre is at 120 - 104.1 = 15.9, which gives the span 10.6 to 21.2. The second image,
    // centred at 26.5, starts at exactly 21.2 and ends at 31.8.
    Make<Image>(canvas, {-208.2f, 0}, {21.2f, 40}, "white");
    Make<Image>(canvas, {-187.0f, 0}, {21.2f, 40}, "white");
    RenderFrame();
    // The loop stays off the partly covered pixels at both outer ends, so any pixel that is not
    // white must come from the joint.
    for (int x = 12; x < 31; ++x) EXPECT_TRUE(Near(At(x, 200), kWhite)) << "x " << x << ": " << At(x, 200);
}

TEST_F(UIRenderTest, HorizontalFillShowsItsShare) {
    Image* bar = Make<Image>(MakeCanvas(), {0, 0}, {200, 40}, "white");
    bar->type = ImageType::Filled;
    // No method or origin is set, so this also relies on the default fill being horizontal from
    // the left.
    bar->fillAmount = 0.5f;
    RenderFrame();  // 100 pixels wide from x 70; half is 50
    EXPECT_TRUE(Near(At(95, 200), kWhite)) << At(95, 200);
    EXPECT_TRUE(Near(At(125, 200), kBlack)) << At(125, 200);
    bar->fillAmount = 0;
    RenderFrame();
    // The counted area is larger than the bar, which covers x 70 to 170 and y 190 to 210, so a
    // stray edge would be found as well.
    EXPECT_EQ(CountNot(kBlack, 60, 180, 180, 220), 0);
}

TEST_F(UIRenderTest, ImageWithoutSpriteIsAFlatColourAndAMissingSpriteAPlaceholder) {
    Canvas* canvas = MakeCanvas();
    Image* dim = Make<Image>(canvas, {0, 0}, {0, 0});
    // The rect is made with size zero, so the colour in both far corners can only come from
    // FillParent stretching it.
    dim->rectTransform()->FillParent();
    dim->color = {0, 0, 1, 1};
    RenderFrame();
    EXPECT_TRUE(Near(At(2, 2), kBlue)) << At(2, 2);
    EXPECT_TRUE(Near(At(237, 397), kBlue)) << At(237, 397);
    // Having no sprite name is a valid state and draws a flat colour; only a name that cannot be
    // found brings up the placeholder and the log entry.
    EXPECT_EQ(render->placeholdersDrawn(), 0);
    Make<Image>(canvas, {0, 0}, {40, 40}, "no_such_sprite");
    RenderFrame();
    EXPECT_EQ(render->placeholdersDrawn(), 1);
    EXPECT_TRUE(Log::Contains("no_such_sprite"));
}

TEST_F(UIRenderTest, GraphicOutsideACanvasIsLoggedOnceAndNotDrawn) {
    GameObject* stray = GameObject::Create("stray");
    RectTransform::Of(stray)->sizeDelta = {400, 400};
    stray->AddComponent<Image>();
    RenderFrame();
    // The second frame shows that the error is logged once and not again each time the stray
    // graphic is met.
    RenderFrame();
    EXPECT_EQ(CountNot(kBlack, 0, 0, 240, 400), 0);
    EXPECT_EQ(Log::ErrorCount(), 1);
    EXPECT_TRUE(Log::Contains("'stray' is not under a canvas"));
}

TEST_F(UIRenderTest, CanvasesDrawOverTheWorldInSortingOrder) {
    GameObject* world = GameObject::Create("world");
    world->transform().localScale = {100, 100, 1};
    world->AddComponent<SpriteRenderer>()->SetSpriteName("white");
    // An order this high would beat both canvases if world sprites and canvases were sorted
    // together.
    world->GetComponent<SpriteRenderer>()->sortingOrder = 1000;
    // The upper canvas is made first, so creation order cannot produce the expected result.
    Canvas* top = MakeCanvas(5);
    Canvas* bottom = MakeCanvas(0);
    Make<Image>(top, {0, 0}, {40, 40}, "white")->color = {0, 1, 0, 1};
    Make<Image>(bottom, {0, 0}, {80, 80}, "white")->color = {1, 0, 0, 1};
    RenderFrame();
    EXPECT_TRUE(Near(At(120, 200), kGreen)) << At(120, 200);
    // The green square covers x 110 to 130 and the red one 100 to 140, so 135 is red only and 150
    // is past both.
    EXPECT_TRUE(Near(At(120 + 15, 200), kRed)) << At(135, 200);
    EXPECT_TRUE(Near(At(120 + 30, 200), kWhite)) << "the world sprite lies under both: " << At(150, 200);
}

TEST_F(UIRenderTest, TextDrawsInsideItsRectWithItsThreeDimensionalShadow) {
    ASSERT_TRUE(render->glyphs().available()) << "the game's font is missing";
    Text* label = Make<Text>(MakeCanvas(), {0, 0}, {400, 100});
    label->text = "Level 12";
    label->fontSize = 60;
    // Blue is used for the shadow alone, so the blue pixels counted below cannot be letters.
    label->SetThreeD({0, 0, 1, 1});
    RenderFrame();
    // The rect covers x 20 to 220 and y 175 to 225. The threshold only asks for a fair amount of
    // ink, so it does not pin exact glyph shapes.
    EXPECT_GT(CountNot(kBlack, 20, 175, 220, 225), 150) << "letters are drawn";
    // The bands start 5 pixels away from the rect, which leaves room for soft edges and the
    // shadow.
    EXPECT_EQ(CountNot(kBlack, 0, 0, 240, 170) + CountNot(kBlack, 0, 230, 240, 400), 0) << "and stay in the rect";
    int blue = 0;
    for (int y = 175; y < 225; ++y)
        for (int x = 20; x < 220; ++x) blue += Near(At(x, y), kBlue, 40) ? 1 : 0;
    EXPECT_GT(blue, 10) << "the darker copy shows beside the letters";
    EXPECT_EQ(render->placeholdersDrawn(), 0);
}

struct AlignCase {
    TextAlignment horizontal;
    VerticalAlignment vertical;
    int left, right, bottom, top;  // where the letters must lie, pixels; -1 leaves a side open
};

TEST_F(UIRenderTest, TextSitsInItsRectByItsAlignment) {
    ASSERT_TRUE(render->glyphs().available());
    // The rect spans pixels 20..220 by 150..250.
    const AlignCase cases[] = {
        {TextAlignment::Left, VerticalAlignment::Top, 20, 90, 215, 250},
        {TextAlignment::Right, VerticalAlignment::Bottom, 150, 220, 150, 185},
        {TextAlignment::Center, VerticalAlignment::Middle, 80, 160, 180, 220},
    };
    for (const auto& c : cases) {
        Text* label = Make<Text>(MakeCanvas(), {0, 0}, {400, 200});
        label->text = "Hi 12";
        label->fontSize = 48;
        label->alignment = c.horizontal;
        label->verticalAlignment = c.vertical;
        RenderFrame();
        const int inside = CountNot(kBlack, c.left, c.bottom, c.right, c.top);
        EXPECT_GT(inside, 100) << static_cast<int>(c.horizontal) << "/" << static_cast<int>(c.vertical);
        // Equal counts for the box and the whole picture mean that every lit pixel lies inside the
        // box.
        EXPECT_EQ(CountNot(kBlack, 0, 0, 240, 400), inside) << "nothing outside the expected box";
        // Each case makes its own canvas. It has to be gone before the next one, or the old
        // letters would be counted outside the new box; the frame below lets the destruction take
        // effect.
        GameObject::Destroy(label->canvas()->gameObject());
        engine.Frame();
    }
}

TEST_F(UIRenderTest, CarriageReturnsEndLinesAndDrawNothing) {
    ASSERT_TRUE(render->glyphs().available());
    Text* label = Make<Text>(MakeCanvas(), {0, 0}, {400, 300});
    label->fontSize = 40;
    std::vector<uint32_t> reference;
    // The pair \r\n must count as one line end, since two would push the second line further down.
    // A lone \r ends a line too.
    for (const char* t : {"Save it\nnow", "Save it\r\nnow", "Save it\rnow"}) {
        label->text = t;
        RenderFrame();
        // The first string, with the plain line end, becomes the reference; the other two are
        // compared with it pixel by pixel.
        if (reference.empty()) reference = pixels;
        EXPECT_TRUE(pixels == reference) << "drawn as two lines, like a plain line end";
    }
    EXPECT_EQ(render->placeholdersDrawn(), 0);
}

TEST_F(UIRenderTest, ChangingACounterOnlyRasterizesNewGlyphs) {
    ASSERT_TRUE(render->glyphs().available());
    Text* counter = Make<Text>(MakeCanvas(), {0, 0}, {400, 100});
    counter->text = "Score 1234";
    RenderFrame();
    // The count is taken after the first drawing, when all letters and the digits 1 to 4 are
    // cached. The later strings use only those characters, so any increase means a glyph was made
    // again.
    const int rasterized = render->glyphs().rasterizations();
    for (const char* t : {"Score 4321", "Score 2143", "Score 1"}) {
        counter->text = t;
        RenderFrame();
    }
    EXPECT_EQ(render->glyphs().rasterizations(), rasterized);
}

TEST_F(UIRenderTest, BestFitShrinksLongTextIntoItsRect) {
    ASSERT_TRUE(render->glyphs().available());
    Text* label = Make<Text>(MakeCanvas(), {0, 0}, {200, 60});
    label->text = "Extends your aim, which gives you expert accuracy";
    label->fontSize = 40;
    label->bestFit = true;
    label->minFontSize = 8;
    RenderFrame();
    EXPECT_LT(label->shownFontSize(), 40);
    EXPECT_GE(label->shownFontSize(), 8);
    // The limits are the rect's size of 200 x 60 in reference pixels, with half a pixel allowed
    // for rounding.
    EXPECT_LE(label->preferredSize().x, 200.5f);
    EXPECT_LE(label->preferredSize().y, 60.5f);
    const float fitted = label->shownFontSize();
    label->text = "OK";
    RenderFrame();
    EXPECT_FLOAT_EQ(label->shownFontSize(), 40) << "a short text goes back to full size";
    label->text = "Extends your aim, which gives you expert accuracy";
    RenderFrame();
    // The same text must give the same size again, so the fit may depend only on the text and not
    // on the size shown before.
    EXPECT_FLOAT_EQ(label->shownFontSize(), fitted);
}

TEST_F(UIRenderTest, ButtonWithLabelDrawsAndDarkensWhenPressed) {
    ASSERT_TRUE(render->glyphs().available());
    Canvas* canvas = MakeCanvas();
    Image* face = Make<Image>(canvas, {0, 0}, {160, 80}, "white");
    face->gameObject()->AddComponent<Button>();
    auto* label = RectTransform::Of(GameObject::Create("label", face->transform()));
    label->FillParent();
    Text* text = label->gameObject()->AddComponent<Text>();
    text->text = "Play";
    // Black letters on a white face make every pixel that is not white inside the face part of the
    // label.
    text->color = {0, 0, 0, 1};
    RenderFrame();
    EXPECT_TRUE(Near(At(81, 200), kWhite)) << At(81, 200);
    EXPECT_GT(CountNot(kWhite, 90, 185, 150, 215), 20) << "the label shows on the face";
    // The face spans x 80 to 160, so the press lands just inside its left edge. Once the face
    // shrinks about its centre, the same pixel shows the background.
    Input::InjectPress({81, 200});
    engine.Frame();
    RenderFrame();
    EXPECT_TRUE(Near(At(81, 200), kBlack)) << "shrunk away from its edge: " << At(81, 200);
    // White darkened to 199 is about 0.78 of full brightness; the tolerance of 8 leaves room for
    // rounding.
    EXPECT_TRUE(Near(At(100, 200), {199, 199, 199}, 8)) << "and darkened: " << At(100, 200);
    EXPECT_EQ(render->placeholdersDrawn(), 0);
}

TEST_F(UIRenderTest, WorldCanvasIsDrawnAndTouchedThroughTheCamera) {
    Canvas* map = MakeCanvas();
    map->renderMode = CanvasRenderMode::WorldSpace;
    map->transform()->localScale = {0.01f, 0.01f, 1};  // 100 reference px per world unit
    map->transform()->localPosition = {1, 0, 0};
    // At 0.01 scale this is one world unit wide and sits one unit above the canvas origin. With 40
    // pixels per unit it covers x 140 to 180 and y 220 to 260.
    Image* button = Make<Image>(map, {0, 100}, {100, 100}, "white");
    RenderFrame();  // centre at world (1, 1): pixel (160, 240), 40 pixels wide
    EXPECT_TRUE(Near(At(160, 240), kWhite)) << At(160, 240);
    EXPECT_TRUE(Near(At(182, 240), kBlack)) << At(182, 240);
    // The point is near the button's corner as the camera shows it. Placed like a screen canvas,
    // the button would end at x 145 and this point would miss it.
    EXPECT_EQ(UI::Raycast({175, 255}).graphic, button);
    EXPECT_EQ(UI::Raycast({185, 240}).graphic, nullptr);
}

TEST_F(UIRenderTest, PopupOfTheGamesArtDrawsWithoutPlaceholders) {
    // The sprites used here come from the atlas, so without it the later checks would say nothing
    // about the layout; the test stops at once.
    ASSERT_TRUE(render->LoadAtlas()) << "the build's atlas";
    ASSERT_TRUE(render->glyphs().available());
    Canvas* hud = MakeCanvas();
    // Made before the panel, so it lies beneath it. Being black over a black background, it adds
    // nothing to the pixel counts.
    Image* dim = Make<Image>(hud, {0, 0}, {0, 0});
    dim->rectTransform()->FillParent();
    dim->color = {0, 0, 0, 0.5f};
    Image* panel = Make<Image>(hud, {0, 0}, {420, 520}, "panel_popup");
    panel->type = ImageType::Sliced;
    auto* title = RectTransform::Of(GameObject::Create("title", panel->transform()));
    title->anchorMin = {0, 1};
    title->anchorMax = {1, 1};
    title->pivot = {0.5f, 1};
    // The anchors span the panel's width, so the title is 420 - 60 = 360 wide and hangs 20 below
    // the top edge.
    title->sizeDelta = {-60, 90};
    title->SetAnchoredPosition({0, -20});
    Text* text = title->gameObject()->AddComponent<Text>();
    text->text = "Level Failed";
    text->fontSize = 44;
    text->SetThreeD({0.35f, 0.15f, 0.05f, 1});
    auto* ok = RectTransform::Of(GameObject::Create("ok", panel->transform()));
    ok->anchorMin = ok->anchorMax = {0.5f, 0};
    ok->sizeDelta = {240, 92};
    // The panel's lower edge is at -260, so the button's centre is at -170, which is pixel 200 -
    // 85 = 115, the row sampled below.
    ok->SetAnchoredPosition({0, 90});
    Image* face = ok->gameObject()->AddComponent<Image>();
    face->type = ImageType::Sliced;
    face->SetSpriteName("button_green");
    ok->gameObject()->AddComponent<Button>();
    RenderFrame();
    EXPECT_EQ(render->placeholdersDrawn(), 0);
    EXPECT_GT(CountNot(kBlack, 20, 70, 220, 330), 10000) << "the panel covers the middle";
    const Rgb button = At(120, 115), body = At(120, 200);
    // The art has no exact colour to compare with, so the checks ask only that green leads clearly
    // and that the body is bright.
    EXPECT_TRUE(button.g > button.r + 40 && button.g > button.b + 40) << "the green button: " << button;
    EXPECT_TRUE(body.r > 200 && body.g > 200) << "the light panel body: " << body;
}

}  // namespace
