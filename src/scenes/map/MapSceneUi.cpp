/*
 * Builds the screen canvases that lie over the map and hands their parts to the controller, which
 * keeps them for the life of the scene. The map canvas has to be built first, because the cloud
 * cover is given to the loader that the controller already holds. Each step makes a canvas with
 * its own sorting order, fills it from the shared popup parts and stores the references; presses
 * reach the controller through Bind.
 */
#include "scenes/map/MapSceneUi.h"

#include "economy/CartController.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "promotion/LevelAdsController.h"
#include "scenes/flow/ScreenStage.h"
#include "scenes/game/GameSceneStore.h"
#include "scenes/map/BranchPairSetup.h"
#include "scenes/map/LevelSelectController.h"
#include "scenes/popups/ButtonBinding.h"
#include "scenes/popups/PlayDialogPopup.h"
#include "scenes/popups/PopupParts.h"
#include "scenes/popups/StoreItemArt.h"
#include "scenes/promo/LevelAdPanel.h"

namespace {
constexpr Color kDim{0, 0, 0, 0.55f};
constexpr Color kFadeColour{0.04f, 0.03f, 0.1f, 1};
constexpr Vector2 kBackAt{46, -50};
constexpr float kBackSize = 72;
constexpr Vector2 kStarPanelAt{0, -48}, kStarPanelSize{200, 60};
constexpr Vector2 kStarTextAt{18, 0}, kStarTextSize{130, 44};
constexpr float kStarTextFont = 28;
constexpr Vector2 kCoverSize{480, 1200}, kEdgeSize{480, 360};

using Action = void (LevelSelectController::*)();

// The Action type admits only controller methods without arguments or result. A null button is
// passed over, so an optional button needs no check at the call.
void Bind(Button* button, LevelSelectController& map, Action action) { BindWhileAlive(button, map, action); }

GameObject* FullLayer(const char* name, Transform* parent) {
    GameObject* layer = GameObject::Create(name, parent);
    RectTransform::Of(layer)->FillParent();
    return layer;
}

// Both anchors meet in one point, so the position is an offset from that point: {0, 1} with {46,
// -50} is 46 right of and 50 below the top left corner on a screen of any shape.
void AnchorTop(Transform* t, Vector2 anchor, Vector2 at) {
    auto* rect = RectTransform::Of(t->gameObject());
    rect->anchorMin = rect->anchorMax = anchor;
    rect->SetAnchoredPosition(at);
}
}  // namespace

void MapSceneUi::Build(LevelSelectController& map) {
    AddCloudCover(map);
    AddHud(map);
    AddPlayDialog(map);
    map.shop = GameSceneStore::BuildForScene(CartController::kLevelSelectScene);
    AddFade(map);
}

void MapSceneUi::AddHud(LevelSelectController& map) {
    Canvas* hud = ScreenStage::AddCanvas("MapHud", kHudOrder);
    Transform* at = hud->transform();
    Button* back = PopupParts::IconButton("BackButton", at, "button_round_orange", "icon_back", {}, kBackSize);
    AnchorTop(back->transform(), {0, 1}, kBackAt);
    back->gameObject()->AddComponent<Animator>("button");
    Bind(back, map, &LevelSelectController::BackToHomeScene);
    map.BackButton = back;
    Image* panel = PopupParts::Picture("StarCounter", at, "star_counter_panel", {}, kStarPanelSize);
    AnchorTop(panel->transform(), {0.5f, 1}, kStarPanelAt);
    // The 900 is three stars for each of 300 levels.
    map.StarCounterDisplay =
        PopupParts::BoldLabel("StarCounterDisplay", panel->transform(), "0/900", kStarTextAt, kStarTextSize, kStarTextFont);
    // The level advertisement: its button stays off unless the client's configuration names one
    // (offline the controller leaves it as placed).
    GameObject* ads = FullLayer("LevelAdsPlace", at);
    // Only the button goes off; the panel and its place stay active. A panel without a button is
    // passed over.
    if (GameObject* button = LevelAdPanel::Build(&ads->transform())->levelAdsBtn.get()) button->SetActive(false);
    map.levelAdsController = ads;
}

void MapSceneUi::AddCloudCover(LevelSelectController& map) {
    Canvas* canvas = ScreenStage::AddCanvas("CloudCanvas", kCloudOrder);
    GameObject* cover = FullLayer("CloudWaitLoading", canvas->transform());
    PopupParts::Picture("Cover", &cover->transform(), "map_cloud_cover", {0, 820}, kCoverSize);
    PopupParts::Picture("Edge", &cover->transform(), "map_cloud_top", {0, 1300}, kEdgeSize);
    cover->AddComponent<Animator>("map_cloud");
    cover->SetActive(false);
    // The cover is hidden by now and the loader takes it over. Without a loader it is still built,
    // but handed to nobody.
    if (BranchPairSetup* loader = map.mapLoader.get()) loader->CloudWaitLoading = cover;
}

void MapSceneUi::AddPlayDialog(LevelSelectController& map) {
    Canvas* canvas = ScreenStage::AddCanvas("PlayDialogCanvas", kDialogOrder);
    GameObject* menu = FullLayer("ConfirmPlayMenu", canvas->transform());
    Image* dim = menu->AddComponent<Image>();
    dim->color = kDim;  // takes the presses meant for the map while the dialog shows
    // The popup is a local bundle of pointers that ends with this call, so whatever the controller
    // needs later must be copied into it here.
    const PlayDialogPopup popup = PlayDialogPopup::Build(&menu->transform());
    map.ConfirmPlayMenu = menu;
    // ConfirmPlayMenu is the whole layer with its dim, ConfirmPlayPopup just the framed panel on
    // it, so the two can be switched or animated apart.
    map.ConfirmPlayPopup = popup.frame.root;
    map.LevelText = popup.level;
    map.PlayDialogRemailCoinText = popup.coins;
    for (int i = 0; i < 3; ++i) map.HighestStars[i] = popup.stars[i]->gameObject();
    // Slot 0 belongs to Item1 and slot 1 to Item2, and the buy buttons bound below keep the same
    // pairing; change both together, or a button would buy the booster shown in the other slot.
    // The booster numbers are not set here.
    MapBoosterOffer* offers[2] = {&map.Item1, &map.Item2};
    for (int i = 0; i < 2; ++i) {
        offers[i]->icon = popup.offers[i].icon;
        offers[i]->price = popup.offers[i].price;
        offers[i]->desc = popup.offers[i].desc;
    }
    // Indexed by booster number, 0 to 3, the same range that MapBoosterOffer::Draw gives, so a
    // drawn number picks its icon directly.
    for (int b = 0; b < 4; ++b) map.helps[b] = StoreItemArt::Icon(b);
    Bind(popup.offers[0].buy, map, &LevelSelectController::Item1_ShowBuyBoosterPopup);
    Bind(popup.offers[1].buy, map, &LevelSelectController::Item2_ShowBuyBoosterPopup);
    Bind(popup.frame.close, map, &LevelSelectController::ClosePlayDialog);
    Bind(popup.play, map, &LevelSelectController::PlayGame);
    Bind(popup.freeCoins, map, &LevelSelectController::OpenFreeCoinsFromDialog);
    map.PlayButton = popup.play;
    map.btFreeCoin = popup.freeCoins;
    // The layer goes off as a whole; left on, its dim would take the map's presses from the start.
    menu->SetActive(false);
}

void MapSceneUi::AddFade(LevelSelectController& map) {
    Canvas* canvas = ScreenStage::AddCanvas("FadeCanvas", kFadeOrder);
    canvas->blocksTouches = true;  // until the map has faded in
    GameObject* fade = FullLayer("FadeInScene", canvas->transform());
    auto* cover = fade->AddComponent<Image>();
    cover->color = kFadeColour;
    // Touches are held back by the canvas flag and not by this picture, so clearing the flag
    // through map.gui is enough to let presses through, even if the cover is still there.
    cover->raycastTarget = false;
    fade->AddComponent<Animator>("fade");
    map.FadeInScene = fade;
    map.gui = canvas;
}
