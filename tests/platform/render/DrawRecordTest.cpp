/*
 * Checks the records that let a graphic be replayed instead of drawn again when its inputs are
 * unchanged. Each test brings the scene to rest, changes something, runs one frame and compares
 * how many graphics were drawn with how many were replayed. The record check is on throughout: it
 * draws afresh what was replayed and counts the differences. A deliberately faulty graphic shows
 * that the check does find them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "RenderTestSupport.h"
#include "platform/core/Log.h"
#include "platform/render/DrawContext.h"
#include "platform/render/DrawKey.h"
#include "platform/render/DrawRecord.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using namespace rendertest;

namespace {

// A square that records only its transform, yet draws in its colour: the kind of mistake the
// record check is there to find.
class ForgetfulSquare : public Behaviour<ForgetfulSquare, Graphic> {
public:
    // The result says whether there is something to draw; without a camera the square is left out
    // of the frame.
    bool PrepareDraw(DrawKey& key, const DrawContext& context) override {
        key.pass = DrawKey::World;
        key.serial = serial();
        return context.hasCamera();
    }
    // The order is fixed: begin the inputs, put each one, try to replay, and only when that fails
    // draw and keep the new record. The colour goes to Submit but is not put among the inputs, so
    // a change of colour alone still replays the old picture.
    void Draw(DrawContext& context) override {
        const Affine2D toBackend = context.worldToBackend() * transform()->localToWorld();
        m_record.value.BeginInputs();
        m_record.value.Put(toBackend);
        if (m_record.value.Replay(context)) return;
        // A unit square around the origin; the object's transform gives it its place and size.
        context.NewMesh().AddQuad({-0.5f, -0.5f, 1, 1}, UVRect{});
        context.Submit(0, toBackend, color);
        m_record.value.Keep(context);
    }

private:
    NotCopied<DrawRecord> m_record;
};

class DrawRecordTest : public RenderFixture {
protected:
    DrawRecordTest() : RenderFixture(240, 400) {}
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
        // Without this no comparison takes place, and recordMismatches would have nothing to
        // report.
        render->SetRecordCheck(true);
        ASSERT_TRUE(render->LoadAtlas(TestAtlasFolder()));
    }

    // The canvas is made on the first call and shared by later ones, so a test that makes no UI
    // has none. The sprite test is a plain if, so T must have SetSpriteName even when no sprite is
    // given.
    template <class T>
    T* Make(Vector2 position, Vector2 size, const char* sprite = "") {
        if (!m_canvas) m_canvas = GameObject::Create("canvas")->AddComponent<Canvas>();
        auto* rt = RectTransform::Of(GameObject::Create("ui", m_canvas->transform()));
        rt->sizeDelta = size;
        rt->SetAnchoredPosition(position);
        T* t = rt->gameObject()->template AddComponent<T>();
        if (sprite[0]) t->SetSpriteName(sprite);
        return t;
    }
    // Frames until nothing is left to draw: the last one drew every graphic from its record.
    void Settle() {
        // A frame that draws afresh keeps records, and a later one can replay them, so more than
        // one is needed after a change. The tests check the counters afterwards instead of relying
        // on the 3.
        for (int i = 0; i < 3; ++i) {
            engine.Frame();
            render->Render();
        }
    }

    Canvas* m_canvas = nullptr;
};

// Each change gets all three graphics but touches one, so a single table can cover image, text and
// sprite.
struct InputCase {
    const char* name;
    std::function<void(Image& image, Text& text, SpriteRenderer& sprite)> change;
};

// Each input of a graphic, changed alone, has it drawn afresh, and the frame is the one drawn
// without records; everything else is still drawn from its record.
TEST_F(DrawRecordTest, EveryInputOfAGraphicHasItDrawnAfresh) {
    ASSERT_TRUE(render->glyphs().available()) << "the game's font";
    Image* image = Make<Image>({-40, 100}, {80, 40}, "panel");
    // Filled to one half, so that the amount, the method and the origin of the fill all affect
    // what is drawn.
    image->type = ImageType::Filled;
    image->fillAmount = 0.5f;
    Text* text = Make<Text>({0, -100}, {200, 60});
    text->text = "Kit 12";
    auto* sprite = GameObject::Create("sprite")->AddComponent<SpriteRenderer>();
    ASSERT_TRUE(sprite->SetSpriteName("quadrants"));
    sprite->transform()->localScale = {10, 10, 1};
    // Changes are not undone: each case starts from what the ones before it left. A case must
    // therefore set a value that differs from the current one, and the fill cases must come before
    // the type becomes Sliced, where filling no longer applies.
    const InputCase cases[] = {
        {"image colour", [](Image& i, Text&, SpriteRenderer&) { i.color = {1, 0, 0, 1}; }},
        {"image state colour", [](Image& i, Text&, SpriteRenderer&) { i.stateColor = {0.5f, 0.5f, 0.5f, 1}; }},
        {"image fill", [](Image& i, Text&, SpriteRenderer&) { i.fillAmount = 0.8f; }},
        {"image fill method", [](Image& i, Text&, SpriteRenderer&) { i.fillMethod = FillMethod::Vertical; }},
        {"image fill origin", [](Image& i, Text&, SpriteRenderer&) { i.fillOrigin = 1; }},
        {"image aspect", [](Image& i, Text&, SpriteRenderer&) { i.preserveAspect = true; }},
        {"image type", [](Image& i, Text&, SpriteRenderer&) { i.type = ImageType::Sliced; }},
        {"image size", [](Image& i, Text&, SpriteRenderer&) { i.rectTransform()->sizeDelta = {60, 60}; }},
        {"image pivot", [](Image& i, Text&, SpriteRenderer&) { i.rectTransform()->pivot = {0, 0}; }},
        {"image moved", [](Image& i, Text&, SpriteRenderer&) { i.rectTransform()->SetAnchoredPosition({10, 90}); }},
        {"image sprite", [](Image& i, Text&, SpriteRenderer&) { i.SetSpriteName("white"); }},
        {"image missing sprite", [](Image& i, Text&, SpriteRenderer&) { i.SetSpriteName("no such sprite"); }},
        {"image no sprite", [](Image& i, Text&, SpriteRenderer&) { i.SetSpriteName(""); }},
        {"text", [](Image&, Text& t, SpriteRenderer&) { t.text = "Kit 13"; }},
        {"text colour", [](Image&, Text& t, SpriteRenderer&) { t.color = {0, 1, 0, 1}; }},
        {"text size", [](Image&, Text& t, SpriteRenderer&) { t.fontSize = 20; }},
        {"text alignment", [](Image&, Text& t, SpriteRenderer&) { t.alignment = TextAlignment::Left; }},
        {"text vertical alignment", [](Image&, Text& t, SpriteRenderer&) { t.verticalAlignment = VerticalAlignment::Top; }},
        {"text shadow", [](Image&, Text& t, SpriteRenderer&) { t.SetThreeD({0, 0, 1, 1}, 0.1f); }},
        {"text outline", [](Image&, Text& t, SpriteRenderer&) { t.style.outline = true; }},
        {"text best fit", [](Image&, Text& t, SpriteRenderer&) {
             t.text = "a much longer line that does not fit";
             t.bestFit = true;
         }},
        {"text rect", [](Image&, Text& t, SpriteRenderer&) { t.rectTransform()->sizeDelta = {100, 60}; }},
        {"sprite colour", [](Image&, Text&, SpriteRenderer& s) { s.color = {0, 0, 1, 1}; }},
        {"sprite flipped", [](Image&, Text&, SpriteRenderer& s) { s.flipX = true; }},
        {"sprite turned", [](Image&, Text&, SpriteRenderer& s) { s.transform()->localRotation = 20; }},
        {"sprite other", [](Image&, Text&, SpriteRenderer& s) { s.SetSpriteName("white"); }},
    };
    for (const InputCase& c : cases) {
        // Gives the previous case's change time to be recorded, so the next one starts with all
        // graphics replayed.
        Settle();
        ASSERT_EQ(render->graphicsReplayed(), render->graphicsDrawn()) << c.name << ": all from records at rest";
        c.change(*image, *text, *sprite);
        engine.Frame();
        EXPECT_TRUE(render->Render()) << c.name << ": the change is drawn";
        // With all three graphics drawn, two must be replayed. Fewer would mean a change spoils
        // its neighbours' records, more that the changed input is missing from its own.
        EXPECT_EQ(render->graphicsReplayed(), render->graphicsDrawn() - 1) << c.name << ": only the changed one afresh";
    }
    // Looked at once, after the whole table: a single picture that differed from its fresh drawing
    // in any case would make it nonzero.
    EXPECT_EQ(render->recordMismatches(), 0) << "the differing graphic is in the log";
}

// A changed texture or a reloaded atlas can change what the same triangles show, and where a
// sprite lies in its page: no record made before it is used.
TEST_F(DrawRecordTest, NoRecordOutlivesATextureChangeOrAnAtlasLoad) {
    Make<Image>({0, 0}, {80, 40}, "panel");
    auto* sprite = GameObject::Create("sprite")->AddComponent<SpriteRenderer>();
    ASSERT_TRUE(sprite->SetSpriteName("quadrants"));
    Settle();
    ASSERT_EQ(render->graphicsReplayed(), 2);
    // The same folder is loaded again and neither graphic is touched, so the load alone must make
    // their records invalid.
    ASSERT_TRUE(render->LoadAtlas(TestAtlasFolder()));
    engine.Frame();
    render->Render();
    // The first frame after the load draws both afresh and records them; the second can replay
    // them.
    EXPECT_EQ(render->graphicsReplayed(), 0);
    engine.Frame();
    render->Render();
    EXPECT_EQ(render->graphicsReplayed(), 2) << "recorded again after the load";
}

// The check draws afresh every frame that reused a record and finds the graphic whose record
// left out an input.
TEST_F(DrawRecordTest, TheCheckFindsARecordThatLeftOutAnInput) {
    GameObject* obj = GameObject::Create("forgetful");
    obj->transform().localScale = {4, 4, 1};
    auto* square = obj->AddComponent<ForgetfulSquare>();
    // At rest the record is right, as the colour it holds is still the current one.
    Settle();
    EXPECT_EQ(render->recordMismatches(), 0) << "alike while nothing changes";
    // The transform stays the same, so the recorded inputs still match and the old colour is
    // replayed; the fresh drawing is red, and the two differ.
    square->color = {1, 0, 0, 1};
    engine.Frame();
    render->Render();
    EXPECT_EQ(render->recordMismatches(), 1);
    ASSERT_EQ(Log::ErrorCount(), 1);
    // The line names the object, which is how a maintainer finds the graphic that forgot an input.
    EXPECT_NE(Log::Lines().back().text.find("'forgetful'"), std::string::npos) << Log::Lines().back().text;
    // This error was wanted, so it is not left behind in the shared log.
    Log::Clear();
}

}  // namespace
