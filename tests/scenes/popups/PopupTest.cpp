/*
 * Builds popups on a canvas, runs frames until their opening is over, and then checks their scale,
 * taps, switch pictures and child order. Positions are read only after kSettleFrames, because a
 * popup grows from small to full size and a tap aimed earlier could miss. The last test needs no
 * popup: it asks the store's item table for values inside and outside its range.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UITestSupport.h"
#include "scenes/gallery/PopupSamples.h"
#include "scenes/popups/ExtraBubblesPopup.h"
#include "scenes/popups/FreeCoinsPopup.h"
#include "scenes/popups/PausePopup.h"
#include "scenes/audio/CustomToggle.h"
#include "scenes/popups/SettingsPopup.h"
#include "scenes/popups/StoreItemArt.h"

namespace {

// Every popup opens within half a second; this many frames leave it at rest.
constexpr int kSettleFrames = 40;

class PopupTest : public uitest::UIFixture {
protected:
    // Makes a new canvas at each call, so a test that needs two popups on the same one keeps the
    // returned pointer.
    Transform* Screen() { return MakeCanvas("Canvas")->transform(); }
};

TEST_F(PopupTest, OpensFromSmallToFullSizeAndHidesToNothing) {
    PausePopup popup = PausePopup::Build(Screen());
    engine.Frame();
    EXPECT_LT(popup.frame.root->transform().localScale.x, 0.6f) << "starts opening at once";
    engine.RunFrames(kSettleFrames);
    EXPECT_NEAR(popup.frame.root->transform().localScale.x, 1, 1e-3f);
    popup.frame.Hide();
    engine.RunFrames(kSettleFrames);
    EXPECT_LT(popup.frame.root->transform().localScale.x, 0.01f);
    // Switches the hidden popup off altogether, so that the next Open has to make it active again
    // as well as grow it.
    popup.frame.root->SetActive(false);
    popup.frame.Open();
    engine.RunFrames(kSettleFrames);
    EXPECT_TRUE(popup.frame.root->activeSelf());
    EXPECT_NEAR(popup.frame.root->transform().localScale.y, 1, 1e-3f) << "opens again after a hide";
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(PopupTest, EveryButtonOfEveryPopupTakesATapAtItsCentre) {
    int count = 0;
    const PopupSamples::Kind* kinds = PopupSamples::Kinds(count);
    for (int k = 0; k < count; ++k) {
        SCOPED_TRACE(kinds[k].name);
        Transform* screen = Screen();
        kinds[k].build(screen);
        engine.RunFrames(kSettleFrames);
        std::vector<Button*> buttons;
        // Collects the buttons from the canvas down, so that any button of the popup is found at
        // whatever depth it sits.
        screen->gameObject()->GetComponentsInChildren(buttons);
        EXPECT_GE(buttons.size(), 1u);
        for (Button* button : buttons) {
            int clicks = 0;
            // The counter is added beside the popup's own listeners, so the tap also runs the
            // button's real action. The count must be exactly one: zero means that the tap did not
            // reach the button, two that it fired twice.
            button->onClick.AddListener([&clicks] { ++clicks; });
            Tap(ScreenOf(RectTransform::Of(button->gameObject())));
            EXPECT_EQ(clicks, 1) << button->gameObject()->name << " under " << button->transform()->parent()->gameObject()->name;
        }
        // The popup is removed before the next kind is built, so it cannot lie over the new
        // buttons and take their taps. The frame after it lets the removal take effect.
        GameObject::Destroy(screen->gameObject());
        engine.Frame();
    }
}

TEST_F(PopupTest, SettingsSwitchesShowTheArtOfTheirState) {
    SettingsPopup popup = SettingsPopup::Build(Screen());
    engine.RunFrames(kSettleFrames);
    for (CustomToggle* toggle : {popup.sound, popup.music, popup.colourBlind}) {
        // The switches start on, so the first tap turns one off and the second brings it back;
        // both pictures are checked each time, as exactly one may show.
        ASSERT_TRUE(toggle->toggleState);
        Tap(ScreenOf(RectTransform::Of(toggle->gameObject())));
        EXPECT_FALSE(toggle->toggleState);
        EXPECT_FALSE(toggle->OnGroup->activeSelf());
        EXPECT_TRUE(toggle->OffGroup->activeSelf());
        Tap(ScreenOf(RectTransform::Of(toggle->gameObject())));
        EXPECT_TRUE(toggle->toggleState);
        EXPECT_TRUE(toggle->OnGroup->activeSelf());
        EXPECT_FALSE(toggle->OffGroup->activeSelf());
    }
}

TEST_F(PopupTest, TextsTheStoreWritesSitAtTheirChildIndices) {
    Transform* screen = Screen();
    ExtraBubblesPopup extra = ExtraBubblesPopup::Build(screen);
    // The store reaches these texts by child index, so inserting or reordering children in a popup
    // would make it write to the wrong object. The comparison is by object, not by text.
    EXPECT_EQ(extra.frame.root->transform().GetChild(ExtraBubblesPopup::kDescriptionChild)->gameObject(),
              extra.description->gameObject());
    FreeCoinsPopup free = FreeCoinsPopup::Build(screen);
    for (const FreeCoinOffer& offer : free.offers) {
        Transform* info = offer.button->transform()->GetChild(FreeCoinsPopup::kInfoChild);
        ASSERT_NE(info, nullptr);
        ASSERT_EQ(info->childCount(), 3);
        EXPECT_EQ(info->GetChild(0)->gameObject(), offer.coin->gameObject());
        EXPECT_EQ(info->GetChild(1)->gameObject(), offer.name->gameObject());
        EXPECT_EQ(info->GetChild(2)->gameObject(), offer.description->gameObject());
    }
    EXPECT_EQ(free.offers[FreeCoinsPopup::kRateApp].name->text, "Rate App");
    EXPECT_FALSE(free.waiting->activeSelf()) << "the waiting cover only shows while a reward is due";
}

TEST_F(PopupTest, ItemArtOutOfRangeFallsBackQuietly) {
    struct Case {
        int item;
        const char* icon;
        const char* name;
        int price;
    };
    // The values -1 and kCount lie just outside the two ends of the table, and both give the
    // rainbow icon, an empty name and a price of 0; items 3 and 11 show that valid numbers still
    // get their own entries.
    const Case cases[] = {{-1, "booster_icon_rainbow", "", 0},
                          {3, "booster_icon_dragonegg", "Dragon Egg", 100},
                          {11, "booster_icon_lanternfill_green", "Green Lantern", 15},
                          {StoreItemArt::kCount, "booster_icon_rainbow", "", 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(StoreItemArt::Icon(c.item), c.icon) << c.item;
        EXPECT_EQ(StoreItemArt::Name(c.item), c.name) << c.item;
        EXPECT_EQ(StoreItemArt::Price(c.item), c.price) << c.item;
    }
}

}  // namespace
