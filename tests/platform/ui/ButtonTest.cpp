/*
 * Drives buttons, a toggle and UI raycasts with injected pointer input, then checks click counts,
 * visual state and which canvas or graphic a screen point hits. Each test builds canvases through
 * the fixture, adds controls and sends taps in screen pixels. A click travels from the tap through
 * the raycast to the button under it, and from there to the onClick listeners, which raise a
 * counter owned by the test. Canvas order, sibling order and the touch flags decide who gets the
 * press, so several tests place rivals over the same point.
 */
#include <gtest/gtest.h>

#include "UITestSupport.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UI.h"

using namespace uitest;

namespace {

// 480 x 800 screen: one screen pixel per reference pixel, canvas centre at (240, 400).
class ButtonTest : public UIFixture {
protected:
    // The listener keeps the raw clicks pointer, so the counter has to outlive every tap sent to
    // the button. The rect is 100 x 60, so a button at {0, 0} spans x 190 to 290 and y 370 to 430
    // on the screen.
    Button* MakeButton(Canvas* canvas, const char* name, Vector2 position, int* clicks) {
        RectTransform* rt = MakeRect(name, canvas->transform(), position, {100, 60});
        rt->gameObject()->AddComponent<Image>();
        auto* button = rt->gameObject()->AddComponent<Button>();
        button->onClick.AddListener([clicks] { ++*clicks; });
        return button;
    }
    /// A popup canvas above the first with a panel over the given place.
    Image* MakePopupPanel(Vector2 position, Vector2 size) {
        // Order 10 puts this canvas above one made with the default order, and the Image added
        // below is what catches the pointer.
        Canvas* popup = MakeCanvas("popup", 10);
        RectTransform* rt = MakeRect("panel", popup->transform(), position, size);
        return rt->gameObject()->AddComponent<Image>();
    }

    const Vector2 kCentre{240, 400};
};

TEST_F(ButtonTest, TapOnTheButtonClicksOnce) {
    int clicks = 0;
    MakeButton(MakeCanvas("hud"), "play", {0, 0}, &clicks);
    Tap(kCentre + Vector2{45, 25});  // inside, near the corner
    EXPECT_EQ(clicks, 1);
    Tap(kCentre + Vector2{55, 0});  // just outside
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, PressAndReleaseMustBeOverTheSameButton) {
    int a = 0, b = 0;
    Canvas* hud = MakeCanvas("hud");
    MakeButton(hud, "a", {0, 0}, &a);
    MakeButton(hud, "b", {0, -100}, &b);
    // The buttons are 60 high and their centres 100 apart, so a covers y 370 to 430 and b covers
    // 270 to 330. The two drags run in opposite directions, so neither the pressed button nor the
    // one released over may count a click.
    Tap(kCentre, kCentre + Vector2{0, -100});
    Tap(kCentre + Vector2{0, -100}, kCentre);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 0);
    // The release lands at x 540, beyond the 480 wide screen, where there is no button at all.
    Tap(kCentre, kCentre + Vector2{300, 0});  // dragged off the screen side and released there
    EXPECT_EQ(a, 0);
}

TEST_F(ButtonTest, NonInteractableButtonSwallowsThePressWithoutClicking) {
    int clicks = 0;
    Button* button = MakeButton(MakeCanvas("hud"), "pause", {0, 0}, &clicks);
    button->SetInteractable(false);
    auto* image = button->gameObject()->GetComponent<Image>();
    // The tint goes into stateColor as soon as SetInteractable is called, with no frame run in
    // between.
    EXPECT_EQ(image->stateColor, button->disabledColor);
    Tap(kCentre);
    EXPECT_EQ(clicks, 0);
    // A disabled button still counts as UI, so a tap on it does not fall through to whatever lies
    // below.
    EXPECT_TRUE(UI::IsPointerOverUI(kCentre)) << "gameplay must still ignore it";
    button->SetInteractable(true);
    EXPECT_EQ(image->stateColor, button->normalColor);
    Tap(kCentre);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, PressedLookDarkensShrinksAndSwapsTheSpriteWhileHeldOver) {
    int clicks = 0;
    Button* button = MakeButton(MakeCanvas("hud"), "ok", {0, 0}, &clicks);
    auto* image = button->gameObject()->GetComponent<Image>();
    // The normal sprite must be set before the press, because the test expects exactly this name
    // back after the release.
    image->SetSpriteName("button_green");
    button->pressedSprite = "button_green_pressed";
    Input::InjectPress(kCentre);
    engine.Frame();
    EXPECT_TRUE(button->isPressed());
    EXPECT_EQ(image->spriteName(), "button_green_pressed");
    EXPECT_EQ(image->stateColor, button->pressedColor);
    EXPECT_FLOAT_EQ(button->transform()->localScale.x, button->pressedScale);
    EXPECT_EQ(image->color, Color::White()) << "the game's own colour is left alone";
    // 200 pixels to the right is well past the button's half width of 50. The pointer stays down,
    // so this checks the held look without a release.
    Input::InjectMove(kCentre + Vector2{200, 0});
    engine.Frame();
    EXPECT_FALSE(button->isPressed()) << "off the button the look goes back";
    EXPECT_FLOAT_EQ(button->transform()->localScale.x, 1);
    Input::InjectMove(kCentre);
    engine.Frame();
    EXPECT_TRUE(button->isPressed()) << "and returns with the pointer";
    Input::InjectRelease(kCentre);
    engine.Frame();
    EXPECT_FALSE(button->isPressed());
    EXPECT_EQ(image->stateColor, button->normalColor);
    EXPECT_FLOAT_EQ(button->transform()->localScale.x, 1);
    EXPECT_EQ(image->spriteName(), "button_green");
    // Leaving the button and coming back during one hold still ends in a single click, since press
    // and release are both over it.
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, PopupAboveTakesThePressWhereItCovers) {
    int under = 0;
    MakeButton(MakeCanvas("hud"), "under", {0, 0}, &under);
    // The panel spans x 90 to 390 and y 250 to 550, so it hides the whole button and not just the
    // tapped point.
    Image* panel = MakePopupPanel({0, 0}, {300, 300});
    Tap(kCentre);
    EXPECT_EQ(under, 0);
    EXPECT_EQ(UI::Raycast(kCentre).graphic, panel);
    // Clearing raycastTarget affects only the pointer; the panel stays active and in place.
    panel->raycastTarget = false;
    Tap(kCentre);
    EXPECT_EQ(under, 1) << "a panel that catches nothing lets the press through";
}

TEST_F(ButtonTest, LaterSiblingOnTheSameCanvasIsOnTop) {
    int first = 0, second = 0;
    Canvas* hud = MakeCanvas("hud");
    MakeButton(hud, "first", {0, 0}, &first);
    MakeButton(hud, "second", {20, 0}, &second);
    // The tap is at x 250. The first button covers 190 to 290 and the second 210 to 310, so both
    // contain it and only sibling order can decide.
    Tap(kCentre + Vector2{10, 0});
    EXPECT_EQ(second, 1);
    EXPECT_EQ(first, 0);
}

TEST_F(ButtonTest, BlockingCanvasStopsEveryPressBelowIt) {
    int under = 0;
    MakeButton(MakeCanvas("hud"), "under", {0, 0}, &under);
    Canvas* modal = MakeCanvas("modal", 5);
    modal->blocksTouches = true;
    Tap(kCentre);
    EXPECT_EQ(under, 0);
    // No graphic lies at {10, 10}, so the hit can only come from the canvas itself and is reported
    // through blocker.
    const UIRaycastHit hit = UI::Raycast({10, 10});
    EXPECT_EQ(hit.blocker, modal) << "the whole screen is taken, graphics or not";
    EXPECT_TRUE(UI::IsPointerOverUI({10, 10}));
    int onTop = 0;
    Button* close = MakeButton(modal, "close", {0, 200}, &onTop);
    Tap(ScreenOf(close->gameObject()->GetComponent<RectTransform>()));
    EXPECT_EQ(onTop, 1) << "the blocking canvas's own buttons still work";
    // Blocking ends with the canvas being active; blocksTouches is still true when the lower
    // button gets its click.
    modal->gameObject()->SetActive(false);
    Tap(kCentre);
    EXPECT_EQ(under, 1);
}

TEST_F(ButtonTest, CanvasWithTouchesOffIsSeeThroughForThePointer) {
    int hud = 0, popup = 0;
    MakeButton(MakeCanvas("hud"), "under", {0, 0}, &hud);
    Canvas* top = MakeCanvas("top", 10);
    MakeButton(top, "over", {0, 0}, &popup);
    top->touchEnabled = false;
    // Both buttons share the same place and size, so the lower one can be reached only if the
    // whole upper canvas is skipped.
    Tap(kCentre);
    EXPECT_EQ(popup, 0);
    EXPECT_EQ(hud, 1);
    top->blocksTouches = true;
    EXPECT_FALSE(UI::Raycast({10, 10}).overUI()) << "touches off also stops the blocking";
}

TEST_F(ButtonTest, PressStartedOverUIIsRememberedUntilTheNextPress) {
    int clicks = 0;
    MakeButton(MakeCanvas("hud"), "b", {0, 0}, &clicks);
    // Press on the button, release on empty screen. The two queries then differ: one remembers
    // where the press began, the other looks at the given point now.
    Tap(kCentre, {10, 10});
    EXPECT_TRUE(UI::PressStartedOverUI());
    EXPECT_FALSE(UI::IsPointerOverUI({10, 10}));
    // A new press replaces the remembered answer, here with false because nothing lies under it.
    Tap({10, 10});
    EXPECT_FALSE(UI::PressStartedOverUI());
}

TEST_F(ButtonTest, ListenersCanRemoveThemselvesAndDestroyTheButton) {
    int clicks = 0;
    Button* button = MakeButton(MakeCanvas("hud"), "once", {0, 0}, &clicks);
    // This runs after the counting listener and destroys the button while its own click is still
    // being delivered. The second tap must then find nothing there.
    button->onClick.AddListener([button] { GameObject::Destroy(button->gameObject()); });
    Tap(kCentre);
    engine.Frame();
    EXPECT_EQ(clicks, 1);
    Tap(kCentre);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(UI::IsPointerOverUI(kCentre));
}

TEST_F(ButtonTest, ToggleFlipsAndShowsItsState) {
    Canvas* hud = MakeCanvas("hud");
    RectTransform* rt = MakeRect("sound", hud->transform(), {0, 0}, {80, 40});
    rt->gameObject()->AddComponent<Image>();
    GameObject* on = GameObject::Create("on", rt->transform());
    GameObject* off = GameObject::Create("off", rt->transform());
    auto* toggle = rt->gameObject()->AddComponent<Toggle>();
    toggle->onGraphic = on;
    toggle->offGraphic = off;
    std::vector<bool> heard;
    toggle->onValueChanged.AddListener([&heard](bool v) { heard.push_back(v); });
    // The toggle starts out on, so setting it to true changes nothing and must not notify. The tap
    // below therefore turns it off.
    toggle->SetIsOn(true);
    EXPECT_TRUE(heard.empty()) << "no change, nothing heard";
    Tap(kCentre);
    EXPECT_FALSE(toggle->isOn());
    EXPECT_FALSE(on->activeSelf());
    EXPECT_TRUE(off->activeSelf());
    // The second argument keeps the change silent: the graphics switch, but heard still holds only
    // the false from the tap.
    toggle->SetIsOn(true, false);
    EXPECT_TRUE(on->activeSelf());
    EXPECT_EQ(heard, std::vector<bool>{false});
}

TEST_F(ButtonTest, OneEventSystemServesTheWorld) {
    MakeCanvas("a");
    MakeCanvas("b");
    EventSystem* events = EventSystem::current();
    ASSERT_NE(events, nullptr);
    // With a system already present, Ensure has to return that one and not create a second.
    EXPECT_EQ(EventSystem::Ensure(), events);
    EXPECT_TRUE(events->gameObject()->survivesSceneLoad());
}

}  // namespace
