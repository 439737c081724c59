/*
 * Drives the promotion panels against the sample answers of a local server: the app grid, the
 * smart slots and the level ad. The fixture brings the client to the point where its records are
 * filled; each test then builds a panel's object tree by hand, opens it and runs frames until
 * texts and pictures have arrived. Clicks are checked through the list of opened links, which the
 * base fixture collects instead of starting a browser. Two tests of pure functions, for text
 * limits and grid length, need none of this.
 */
#include "PromotionFixture.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "promotion/Item.h"
#include "promotion/LevelAdsController.h"
#include "promotion/MoreApp.h"
#include "promotion/SmartMoreAppItem.h"
#include "promotion/SmartMoreAppsController.h"

TEST(ItemTest, TextsAreCutAtTheirLimits) {
    // A text of exactly 15 bytes already gets the dots, so only shorter ones pass unchanged. The
    // last input is 14 letters and one two-byte letter, 16 bytes in all; a cut at 15 would split
    // that letter, so the cut falls back to 14.
    const std::pair<std::string, std::string> cases[] = {
        {std::string(14, 'a'), std::string(14, 'a')},
        {std::string(15, 'a'), std::string(15, 'a') + "..."},
        {std::string(40, 'a'), std::string(15, 'a') + "..."},
        {"", ""},
        {std::string(14, 'a') + "\xC3\xA9", std::string(14, 'a') + "..."},  // never half a letter
    };
    for (const auto& [input, shown] : cases) EXPECT_EQ(Item::getLimit(input, Item::TITLE_CHAR_LIMIT), shown) << input;
}

TEST(MoreAppTest, TheGridHasRoomForAtLeastEight) {
    // Cells stand in pairs and each row takes 295: 8 apps need 4 rows, or 1180, and 9 need 5 rows,
    // or 1475. Below eight the length stays at four rows.
    const std::pair<int, float> cases[] = {{0, 1180}, {3, 1180}, {8, 1180}, {9, 1475}, {11, 1770}, {12, 1770}};
    for (const auto& [n, length] : cases) EXPECT_EQ(MoreApp::GridLength(n), length) << n;
}

/// The panels over a canvas, filled from the sample folder.
class PanelsFixture : public PromotionFixture {
protected:
    // The order matters: PointAt needs the address of a running server, and StartClient runs the
    // frame in which the client reads the endpoint settings. A failed assertion here keeps the
    // test body from running.
    void SetUp() override {
        PromotionFixture::SetUp();
        ServeSample();
        PointAt();
        StartClient();
        ASSERT_TRUE(RunUntilAnswered());
    }
    // Builds a cell with the children Image, Loading, Title, Description and Star, in that order.
    // The grid test relies on it: once Loading is gone, Title must be child 1, and the stars are
    // counted by the start of their names.
    static GameObject* CellTemplate(float x) {
        GameObject* cell = GameObject::CreateTemplate("Cell");
        cell->AddComponent<RectTransform>()->SetAnchoredPosition({x, 0});
        Item* item = cell->AddComponent<Item>();
        item->image = GameObject::Create("Image", &cell->transform())->AddComponent<RawImage>();
        GameObject::Create("Loading", &cell->transform());
        item->Title = GameObject::Create("Title", &cell->transform())->AddComponent<Text>();
        item->Description = GameObject::Create("Description", &cell->transform())->AddComponent<Text>();
        GameObject* star = GameObject::Create("Star", &cell->transform());
        star->AddComponent<RectTransform>()->SetAnchoredPosition({-40, -100});
        item->Star = star;
        return cell;
    }
};

TEST_F(PanelsFixture, ThreeAppsMakeAPortraitGridForEightWithCellsInPairs) {
    GameObject* panel = GameObject::Create("MoreApp");
    MoreApp* more = panel->AddComponent<MoreApp>();
    more->Container = GameObject::Create("Grid", &panel->transform())->AddComponent<RectTransform>();
    more->ItemPrefab[0] = CellTemplate(110);
    more->ItemPrefab[1] = CellTemplate(110);
    more->ShowMoreApp();
    engine.RunFrames(4);
    ASSERT_EQ(more->MoreAppItem.size(), 3u);
    EXPECT_EQ(more->dtsize, 1180);
    // The container is 10 longer than the grid, 1180 + 10, and its middle sits at -590 - 140 =
    // -730.
    EXPECT_EQ(more->Container->sizeDelta.y, 1190);
    EXPECT_EQ(more->Container->anchoredPosition().y, -1180.0f / 2 - 140);
    // The template's x of 110 is the left edge of the count: the second cell of a pair is 225
    // further left, and the next pair is 295 lower.
    const Vector2 expected[] = {{110, 0}, {-115, 0}, {110, -295}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(more->MoreAppItem[i]->gameObject()->GetComponent<RectTransform>()->anchoredPosition(), expected[i]) << i;
    }
    Item* second = more->MoreAppItem[1].get();
    EXPECT_EQ(second->Title->text, "Moon Hop Advent...");
    EXPECT_EQ(second->Description->text.size(), static_cast<size_t>(Item::DES_CHAR_LIMIT) + 3);
    // Four stars: the first and three copies 15 apart.
    int stars = 0;
    // rfind at position 0 is a test for the beginning of the name, so copies whose names carry an
    // addition count too. Each match adds 1.
    for (int c = 0; c < second->gameObject()->transform().childCount(); ++c)
        stars += second->gameObject()->transform().GetChild(c)->gameObject()->name.rfind("Star", 0) == 0;
    EXPECT_EQ(stars, 4);
    // The picture arrives from the server's thread and is taken over during a frame, so the test
    // has to run frames until the third cell has it.
    ASSERT_TRUE(RunUntil([more] { return more->MoreAppItem[2]->text2d && more->MoreAppItem[2]->sprite == "River Run"; }));
    EXPECT_EQ(more->MoreAppItem[2]->gameObject()->transform().GetChild(1)->gameObject()->name, "Title");  // loading mark gone
    more->MoreAppItem[0]->ItemClick();
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.com/apps/star-garden"}));
    more->HideMoreApp();
    engine.Frame();
    EXPECT_TRUE(more->MoreAppItem.empty());
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(PanelsFixture, SmartSlotsTakeTheEntriesInOrderAndExtraEntriesAreNotShown) {
    GameObject* panel = GameObject::Create("Smart");
    // The panel is kept inactive while its slots are made, so that the controller finds itemList
    // complete when it is activated.
    panel->SetActive(false);
    SmartMoreAppsController* smart = panel->AddComponent<SmartMoreAppsController>();
    // Two slots meet three sample entries; the third entry has no slot and must simply be left
    // out.
    for (int i = 0; i < 2; ++i) {
        GameObject* slotObj = GameObject::Create("Slot" + std::to_string(i), &panel->transform());
        SmartMoreAppItem* slot = slotObj->AddComponent<SmartMoreAppItem>();
        slot->imageAds = GameObject::Create("Image", &slotObj->transform())->AddComponent<RawImage>();
        slot->loading = GameObject::Create("Loading", &slotObj->transform());
        slot->downloadBtn = GameObject::Create("Download", &slotObj->transform());
        slot->downloadBtn->SetActive(false);
        slotObj->SetActive(false);
        smart->itemList.emplace_back(slot);
    }
    panel->SetActive(true);
    // The download button starts switched off, so its activation marks the second slot as
    // finished. Loading mark and picture can then be checked without another wait.
    ASSERT_TRUE(RunUntil([smart] { return smart->itemList[1]->downloadBtn->activeSelf(); }));
    EXPECT_EQ(smart->itemList[0]->appUrl, "https://example.com/apps/star-garden");
    EXPECT_EQ(smart->itemList[1]->appUrl, "https://example.com/apps/moon-hop");
    EXPECT_FALSE(smart->itemList[1]->loading->activeSelf());
    EXPECT_TRUE(smart->itemList[1]->imageAds->picture);
    smart->itemList[1]->OnClickItem();
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.com/apps/moon-hop"}));
}

TEST_F(PanelsFixture, TheLevelAdButtonFollowsTheConfiguration) {
    struct Case {
        const char* url;
        const char* image;
        bool shown;
    };
    for (const Case& c : {Case{"https://a", "{x}.png", true}, Case{"", "a.png", false}, Case{"https://a", "", false}}) {
        // The record is overwritten in the client itself, so the sample answer has no say here.
        // The button needs both a link and a picture address; the odd text in the first row shows
        // that the address is not examined at this point.
        client->dataInfo.levelAds = LevelAds{c.url, c.image};
        GameObject* map = GameObject::Create("Map");
        LevelAdsController* ads = map->AddComponent<LevelAdsController>();
        ads->levelAdsBtn = GameObject::Create("LevelAdsBtn", &map->transform());
        engine.Frame();
        EXPECT_EQ(ads->levelAdsBtn->activeSelf(), c.shown) << c.url << " " << c.image;
        GameObject::Destroy(map);
        // The frame completes the destruction, so the next case starts with a fresh controller.
        engine.Frame();
    }
}

TEST_F(PanelsFixture, ALevelAdPanelLeftOpenIsNotOpenOnTheNextMap) {
    GameObject* map = GameObject::Create("Map");
    LevelAdsController* ads = map->AddComponent<LevelAdsController>();
    ads->levelAds = GameObject::Create("Panel", &map->transform());
    ads->imageAds = GameObject::Create("Image", &ads->levelAds->transform())->AddComponent<RawImage>();
    engine.Frame();
    ads->PopupLevelAds();
    // The flag is static and outlives the map, so destroying the controller has to clear it.
    ASSERT_TRUE(LevelAdsController::isPopupLevelAds);
    GameObject::Destroy(map);  // the map left by its own Back button with the panel open
    engine.Frame();
    EXPECT_FALSE(LevelAdsController::isPopupLevelAds) << "the next map's back key would close a panel that is not there";
}

TEST_F(PanelsFixture, TheLevelAdPanelShowsThePictureAndItsDownloadOpensTheApp) {
    GameObject* map = GameObject::Create("Map");
    LevelAdsController* ads = map->AddComponent<LevelAdsController>();
    ads->levelAdsBtn = GameObject::Create("LevelAdsBtn", &map->transform());
    ads->levelAds = GameObject::Create("Panel", &map->transform());
    ads->imageAds = GameObject::Create("Image", &ads->levelAds->transform())->AddComponent<RawImage>();
    ads->loading = GameObject::Create("Loading", &ads->levelAds->transform());
    ads->downloadBtn = GameObject::Create("Download", &ads->levelAds->transform());
    ads->levelAds->SetActive(false);
    engine.Frame();
    ads->PopupLevelAds();
    EXPECT_TRUE(LevelAdsController::isPopupLevelAds);
    EXPECT_FALSE(ads->levelAdsBtn->activeSelf());
    ASSERT_TRUE(RunUntil([ads] { return ads->imageAds->picture != nullptr; }));
    EXPECT_FALSE(ads->loading->activeSelf());
    EXPECT_TRUE(Log::Contains("analytics screen: Level Ad Screen"));
    // One press does three things: it opens the app's link, closes the panel along with the static
    // flag, and brings back the button that PopupLevelAds had hidden.
    ads->HandleDownloadBtn();
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.com/apps/moon-hop"}));
    EXPECT_FALSE(LevelAdsController::isPopupLevelAds);
    EXPECT_FALSE(ads->levelAds->activeSelf());
    EXPECT_TRUE(ads->levelAdsBtn->activeSelf());
}
