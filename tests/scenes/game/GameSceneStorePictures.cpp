/*
 * Opens store popups and uses boosters in the loaded game scene, then renders a frame, expects no
 * placeholder in it and keeps the picture under a name built from the case. Two tables drive the
 * parameterised tests. Their rows hold pointers to members, which are resolved against the
 * controller or bar found after Load. Coins, booster counts and the level are set before Load. A
 * separate test loads the scene twice to compare the free coins popup with and without a
 * registered promotion.
 */
#include <functional>
#include <string>
#include <tuple>

#include "economy/CoinManager.h"
#include "economy/OfflinePromotion.h"
#include "economy/StorePopupSteps.h"
#include "gameplay/IBoosterManager.h"
#include "platform/core/GameObject.h"
#include "platform/net/Reachability.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "powerups/BoosterManager.h"
#include "scenes/game/GameSceneFixture.h"

namespace {

/// One store popup and the operation that shows it.
struct PopupShot {
    const char* name;
    std::function<void(CartController&)> open;
    // A pointer to member, since the table is built before any controller exists; the test applies
    // it to the loaded store as store->*shot.popup.
    ObjectRef CartController::*popup;
};

// The test parameter is an index into this table, and the range is taken from its size, so a new
// row is tested without further changes. Seven rows on two screens make 14 cases.
const PopupShot kPopups[] = {
    {"store", [](CartController& s) { s.OpenStorePopup(); }, &CartController::StorePopup},
    {"not_enough_coins", [](CartController& s) { s.Warning(); }, &CartController::NotEnoughPopup},
    {"buy_coins", [](CartController& s) { s.OpenBuyCoinsPopup(2); }, &CartController::BuyCoinPopup},
    {"free_coins", [](CartController& s) { s.OpenFreeCoinPopup(3); }, &CartController::GetFreeCoinPopup},
    {"extra_bubbles", [](CartController& s) { s.ShowAddExtraBubblePopup(); }, &CartController::_10ExtraPopup},
    {"confirm", [](CartController& s) { s.RunSequence(s.Steps().OpenConfirmPopup(&s), "OpenConfirmPopup"); },
     &CartController::ConfirmPopup},
    {"buy_item",
     [](CartController& s) {
         s.ShowBuyBoosterPopup(Configurations::LANDTERNFILL_RED, CoinManager::COST_RED_LANTERN,
                               "booster_icon_lanternfill_red", "Fill the Red Lantern at once");
     },
     &CartController::BuyBoosterPopup},
};

/// Every store popup over the game scene on a phone and a tall phone, drawn with no missing
/// sprite (KR_SHOT_DIR keeps the pictures for a look).
using PopupParam = std::tuple<int, std::pair<int, int>>;
class GameSceneStorePictures : public GameSceneFixture, public ::testing::WithParamInterface<PopupParam> {};

// Row 0 on the first screen gives "store_540x960". The result is both the test's name and part of
// the picture's name, so a row name must be unique and keep to letters, digits and underscores, as
// GoogleTest requires.
std::string ShotName(const PopupParam& param) {
    const std::pair<int, int> size = std::get<1>(param);
    return std::string(kPopups[std::get<0>(param)].name) + "_" + std::to_string(size.first) + "x" +
           std::to_string(size.second);
}

TEST_P(GameSceneStorePictures, EachPopupIsDrawnWhole) {
    const PopupShot& shot = kPopups[std::get<0>(GetParam())];
    const auto [width, height] = std::get<1>(GetParam());
    // Stored before Load; the balance labels are compared with this same 135 after drawing.
    Settings::SetInt("coin", 135);
    Settings::SetInt(CoinManager::KEYITEM[Configurations::SUPERAIM], 2);
    Load(width, height);
    CartController* store = Store();
    ASSERT_NE(store, nullptr);
    store->SetTextItem();
    shot.open(*store);
    // Waits for the popup before drawing, so the picture and the placeholder count belong to the
    // open popup.
    ASSERT_TRUE(UntilOpen(store->*shot.popup)) << shot.name;
    render->Render();
    EXPECT_EQ(render->placeholdersDrawn(), 0);
    for (const Ref<Text>& balance : store->coinNumbers) EXPECT_EQ(balance->text, "135");
    Keep("popup_" + ShotName(GetParam()));
}

/// A promotion answer with a rating and a video reward.
class RewardingPromotion : public OfflinePromotion {
public:
    int RateRewardCoins() override { return 50; }
    int coinAddVL() override { return 10; }
};

// The pass without rewards comes first, before this test has registered its promotion. Each pass
// loads the scene again and so fetches the store again.
TEST_F(GameSceneFixture, TheFreeCoinsPopupSaysSoWhenNoOfferCanBeTaken) {
    for (const bool rewards : {false, true}) {
        SCOPED_TRACE(rewards ? "rewards" : "no rewards");
        // Registered by address, so it has to be unregistered before the pass ends and the object
        // is destroyed.
        RewardingPromotion promotion;
        if (rewards) IStorePromotion::Register(&promotion);
        // Fixes the network state, so the result does not depend on the machine's connection; the
        // empty optional at the end of the pass lifts the override.
        Reachability::SetOverride(true);
        Load(540, 960);
        CartController* store = Store();
        ASSERT_NE(store, nullptr);
        store->OpenFreeCoinPopup(3);
        ASSERT_TRUE(UntilOpen(store->GetFreeCoinPopup));
        const Transform* note = store->GetFreeCoinPopup->transform().Find("NoOffers");
        ASSERT_NE(note, nullptr);
        // The note and the two offers exclude each other: with rewards both buttons show and the
        // note is hidden, without them the reverse.
        EXPECT_EQ(note->gameObject()->activeSelf(), !rewards);
        EXPECT_EQ(store->rateApp->gameObject()->activeSelf(), rewards);
        EXPECT_EQ(store->watchVideo->gameObject()->activeSelf(), rewards);
        render->Render();
        EXPECT_EQ(render->placeholdersDrawn(), 0);
        Keep(rewards ? "popup_free_coins_offers" : "popup_free_coins_none");
        Reachability::SetOverride(std::nullopt);
        IStorePromotion::Unregister(&promotion);
    }
}

INSTANTIATE_TEST_SUITE_P(Store, GameSceneStorePictures,
                         ::testing::Combine(::testing::Range(0, static_cast<int>(std::size(kPopups))),
                                            ::testing::Values(std::pair{540, 960}, std::pair{1080, 2340})),
                         [](const auto& info) { return ShotName(info.param); });

/// The booster bar with one booster in use: what the loaded bubble, the board and the launcher
/// look like.
struct BoosterShot {
    const char* name;
    int item;
    // Resolved against the bar once the scene is loaded, like the popup pointer above.
    ObjectRef BoosterManager::*button;
    const char* level;  // a fixture file, or null for the small level
};

const BoosterShot kBoosters[] = {
    {"rainbow", Configurations::RAINBOW, &BoosterManager::rainBow, nullptr},
    {"dragon_egg", Configurations::DRAGONEGG, &BoosterManager::dragonBubble, nullptr},
    {"super_aim", Configurations::SUPERAIM, &BoosterManager::superAim, nullptr},
    {"super_swap", Configurations::SUPERSWAP, &BoosterManager::superSwap, nullptr},
    {"anti_death", Configurations::ANTI_DEATH, &BoosterManager::antiDeath, "DeathRow.json"},
};

class GameSceneBoosterPictures : public GameSceneFixture, public ::testing::WithParamInterface<BoosterShot> {};

TEST_P(GameSceneBoosterPictures, TheBoosterInUseIsSeen) {
    const BoosterShot& shot = GetParam();
    // Two of each booster, so that one use leaves 1, which differs both from an unused 2 and from
    // the default 0 of a missing key.
    for (int item = 0; item < CoinManager::kBoosterCount; ++item) Settings::SetInt(CoinManager::KEYITEM[item], 2);
    // The level has to be in place before Load builds the board; rows with null keep the fixture's
    // own level.
    if (shot.level) UseLevel(2, FixtureSource::Fixture(shot.level));
    Load(540, 960);
    // The controller holds the booster bar through a base type, and the button members belong to
    // BoosterManager, hence the checked cast.
    auto* bar = dynamic_cast<BoosterManager*>(c->booster.get());
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE((bar->*shot.button)->activeInHierarchy()) << "the button is not on the bar";
    TapChild(bar->*shot.button, "");
    engine.RunFrames(30);
    EXPECT_EQ(Settings::GetInt(CoinManager::KEYITEM[shot.item], 0), 1) << "not used";
    render->Render();
    EXPECT_EQ(render->placeholdersDrawn(), 0);
    Keep(std::string("booster_") + shot.name);
    if (shot.item == Configurations::SUPERAIM) {
        // The long guide: an aim held over the board.
        PressAndDrag(AimStart(), AimStart() + Vector3{-0.6f, 3, 0});
        // Drawn while the touch is still held, because the guide belongs to the aim. The release
        // then comes at the point where the drag ended.
        render->Render();
        Keep("booster_super_aim_guide");
        Input::InjectRelease(Screen(AimStart() + Vector3{-0.6f, 3, 0}));
        engine.Frame();
    }
}

INSTANTIATE_TEST_SUITE_P(Bar, GameSceneBoosterPictures, ::testing::ValuesIn(kBoosters),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
