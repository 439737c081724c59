/*
 * Plays the "Open" clip on popups and checks that scale, alpha and moved children reach layout and
 * touch. The animator writes to transforms and colours, and ScreenOf and the raycast then read the
 * result. The library must point at the test clips before an Animator is made, and its cache is
 * cleared before and after each test so clips do not carry over.
 */
#include <gtest/gtest.h>

#include "UITestSupport.h"
#include "platform/anim/AnimLibrary.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/UI.h"

using namespace uitest;

namespace {

class UIAnimationTest : public UIFixture {
protected:
    void SetUp() override {
        AnimLibrary::ClearCache();
        AnimLibrary::SetFolder(std::string(KR_TEST_DIR) + "/platform/ui/fixtures");
    }
    void TearDown() override {
        UIFixture::TearDown();
        AnimLibrary::SetFolder("");
        AnimLibrary::ClearCache();
    }
};

TEST_F(UIAnimationTest, PopupScaleClipScalesItsWholeTreeAndItsButtonWorksWhenOpen) {
    Canvas* canvas = MakeCanvas("popups", 10);
    RectTransform* popup = MakeRect("Popup", canvas->transform(), {0, 0}, {300, 400});
    Image* panel = popup->gameObject()->AddComponent<Image>();
    RectTransform* ok = MakeRect("Ok", popup->transform(), {0, -150}, {120, 50});
    ok->gameObject()->AddComponent<Image>();
    int clicks = 0;
    ok->gameObject()->AddComponent<Button>()->onClick.AddListener([&clicks] { ++clicks; });
    // The clips come from "popup" in the folder chosen in SetUp.
    auto* animator = popup->gameObject()->AddComponent<Animator>("popup");
    animator->Play("Open");

    // Play applies the clip's first frame at once, so scale and alpha are already 0 here although
    // no frame has run.
    EXPECT_FALSE(UI::IsPointerOverUI({240, 300})) << "scaled to nothing, it catches nothing";
    EXPECT_FLOAT_EQ(panel->color.a, 0);
    // Half of the clip is 0.15 s, so these frames have to outlast its full 0.3 s.
    engine.RunFrames(30);
    EXPECT_FLOAT_EQ(popup->transform()->localScale.x, 1);
    EXPECT_FLOAT_EQ(panel->color.a, 1);
    EXPECT_EQ(ok->anchoredPosition(), Vector2(0, -100)) << "the clip's move is the button's new place";
    // Read only after the clip has ended, because the clip moves the button from -150 to -100. It
    // is then at 400 - 100 = 300, the very point that caught nothing earlier.
    const Vector2 at = ScreenOf(ok);
    EXPECT_NEAR(at.y, 300, 0.01f);
    Tap(at);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UIAnimationTest, HalfOpenPopupShowsItsChildrenScaledAboutItsPivot) {
    Canvas* canvas = MakeCanvas("popups");
    RectTransform* popup = MakeRect("Popup", canvas->transform(), {0, 0}, {300, 400});
    RectTransform* badge = MakeRect("Badge", popup->transform(), {100, 40}, {120, 50});
    auto* animator = popup->gameObject()->AddComponent<Animator>("popup");
    animator->Play("Open", 0.5f);  // 0.15 s: between 0 and the 1.1 overshoot
    // The scale is read back and not written out as a number, so the position checks hold whatever
    // the curve gives between the keys. At a scale of 0.5 the badge would be at 290, 420.
    const float scale = popup->transform()->localScale.x;
    EXPECT_GT(scale, 0.1f);
    EXPECT_LT(scale, 1.1f);
    EXPECT_NEAR(ScreenOf(badge).x, 240 + 100 * scale, 0.01f);
    EXPECT_NEAR(ScreenOf(badge).y, 400 + 40 * scale, 0.01f);
}

}  // namespace
