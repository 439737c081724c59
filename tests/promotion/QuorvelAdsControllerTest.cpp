/*
 * Tests the home scene's promotion controller: the smart panel, the full-screen picture and the
 * state the back key depends on. The controller reads and writes that state through two hooks,
 * which the fixture ties to its own field, so no home scene is needed. The client runs without a
 * server, and the tests put the records they need straight into it.
 */
#include "PromotionFixture.h"
#include "economy/Configurations.h"
#include "gameplay/LevelProgress.h"
#include "platform/render/Picture.h"
#include "platform/ui/RawImage.h"
#include "promotion/QuorvelAdsController.h"

/// The home scene's promotion controller with a stand-in for the home scene's state.
class HomePromotionFixture : public PromotionFixture {
protected:
    void SetUp() override {
        PromotionFixture::SetUp();
        // The flag is static, so a first visit used up by one test would otherwise still be used
        // up in the next.
        QuorvelAdsController::isFirstTime = true;
        StartClient();
        client->smartMoreApps = {SmartMoreApp{"https://example.com/a", ""}};
    }
    // The hooks are set and the panel is hidden before the frame that starts the controller, so a
    // panel found open afterwards was opened by that start.
    QuorvelAdsController* Home() {
        GameObject* home = GameObject::Create("Home");
        QuorvelAdsController* c = home->AddComponent<QuorvelAdsController>();
        c->SmartMoreApp = GameObject::Create("Smart", &home->transform());
        c->SmartMoreApp->SetActive(false);
        c->readState = [this] { return state; };
        c->writeState = [this](int s) { state = s; };
        engine.Frame();
        return c;
    }
    int state = Configurations::NOTHING;
};

TEST_F(HomePromotionFixture, TheFirstVisitPanelWaitsForLevelOneWonAndOpensOncePerRun) {
    struct Case {
        bool wonLevelOne;
        bool shown;
    };
    // The order of the cases carries the test. Without the win nothing opens and the visit is not
    // used up; the second case opens the panel and uses it up; the third has the same progress but
    // a new controller, and stays closed. Winning level one is stored as the unlocking of level 2.
    for (const Case c : {Case{false, false}, Case{true, true}, Case{true, false}}) {
        ProgressStore::Shared().SetBool(LevelProgress::UnlockKey(2), c.wonLevelOne);
        QuorvelAdsController* home = Home();
        EXPECT_EQ(home->SmartMoreApp->activeSelf(), c.shown) << c.wonLevelOne;
        GameObject::Destroy(home->gameObject());
        engine.Frame();
    }
}

TEST_F(HomePromotionFixture, ClosingTheSmartPanelGivesTheBackKeyItsStateAgain) {
    state = Configurations::NOTHING;
    QuorvelAdsController* home = Home();
    home->ShowSmartMoreApps();
    EXPECT_EQ(state, Configurations::MOREAPP);
    home->HideSmartMoreApps();
    EXPECT_EQ(state, Configurations::NOTHING);
    EXPECT_FALSE(home->SmartMoreApp->activeSelf());
}

TEST_F(HomePromotionFixture, TheFullScreenPictureShowsOnlyWhileTheFirstVisitIsUnspent) {
    // Two by two pixels of four bytes each make the 16 bytes.
    client->FullSceenImage = std::make_shared<Picture>(2, 2, std::vector<uint8_t>(16, 255));
    client->dataInfo.appUrl = "https://example.com/full";
    QuorvelAdsController* home = Home();
    GameObject* panel = GameObject::Create("FullScreen");
    // The image is not handed to the controller, which has to find it below the FullScreen panel.
    RawImage* image = GameObject::Create("Image", &panel->transform())->AddComponent<RawImage>();
    panel->SetActive(false);
    home->FullScreen = panel;
    home->ShowFullScreen();
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(image->picture, client->FullSceenImage);
    EXPECT_EQ(state, Configurations::FULLSCREEN);
    home->ClickImageFull();
    // Destruction is completed by a frame; only then does the FullScreen handle read as null.
    engine.Frame();
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.com/full"}));
    EXPECT_FALSE(client->FullSceenImage);
    EXPECT_FALSE(home->FullScreen.get());
    EXPECT_EQ(state, Configurations::NOTHING);
    client->FullSceenImage = std::make_shared<Picture>(2, 2, std::vector<uint8_t>(16, 255));
    home->ShowFullScreen();  // spent: nothing opens again in this run
    EXPECT_EQ(state, Configurations::NOTHING);
}
