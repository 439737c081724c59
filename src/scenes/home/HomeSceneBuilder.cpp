/*
 * Builds the home scene in code: the backdrop and title, the buttons, then a second canvas with
 * the settings menu, the full-screen picture and the places for promotion panels. Each Add method
 * creates its objects and stores the ones the controller needs in the same HomeScene. The
 * controller's object stays switched off until the promotion and the store are attached as well,
 * and is switched on last. Register hands this build to the scene manager under the home's name
 * and index.
 */
#include "scenes/home/HomeSceneBuilder.h"

#include <string>

#include "economy/CartController.h"
#include "platform/core/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "scenes/flow/ScreenStage.h"
#include "scenes/game/GameSceneStore.h"
#include "scenes/home/CentredRow.h"
#include "scenes/home/HomePromotion.h"
#include "scenes/home/HomeScene.h"
#include "scenes/popups/ButtonBinding.h"
#include "scenes/popups/PopupParts.h"
#include "scenes/audio/AudioClipManager.h"
#include "scenes/audio/SettingsPanel.h"

namespace {
constexpr Color kDim{0, 0, 0, 0.55f};
constexpr int kMenuOrder = 20;
constexpr Vector2 kTitleSpot{0, 215}, kTitleSize{460, 260};
constexpr Vector2 kPlaySpot{0, -20}, kPlaySize{270, 124};
constexpr Vector2 kEndlessSpot{0, -140}, kEndlessSize{240, 86};
constexpr float kRoundSize = 80;
constexpr float kRoundRowY = -250;
constexpr float kRoundGap = 92;
constexpr Vector2 kFullScreenClose{200, 330};

using Action = void (HomeScene::*)();

void Bind(Button* button, HomeScene& home, Action action) { BindWhileAlive(button, home, action); }

GameObject* FullScreenLayer(const char* name, Transform& parent) {
    GameObject* layer = GameObject::Create(name, &parent);
    RectTransform::Of(layer)->FillParent();
    return layer;
}
}  // namespace

void HomeSceneBuilder::Register(SceneManager& scenes) {
    scenes.Register(HomeScene::kSceneName, HomeScene::kBuildIndex, [] { Build(); });
}

HomeScene* HomeSceneBuilder::Build() {
    AudioClipManager::Ensure();
    Canvas* canvas = ScreenStage::Build("home_bg");
    Transform& at = *canvas->transform();
    PopupParts::Picture("TitleLogo", &at, "title_logo", kTitleSpot, kTitleSize);
    // Made switched off, so that its Awake runs when the scene's references are all in place.
    GameObject* object = GameObject::Create("HomeScene");
    object->SetActive(false);
    auto* home = object->AddComponent<HomeScene>();
    AddButtons(at, *home);
    // A canvas of its own keeps the popups and their dims apart from the home buttons, which they
    // have to cover.
    Canvas* menus = ScreenStage::AddCanvas("MenuCanvas", kMenuOrder);
    AddOptionMenu(*menus->transform(), *home);
    AddFullScreen(*menus->transform(), *home);
    AddPromotionPlaces(*menus->transform(), *home);
    // Needs moreAppList and quorvelAdsController, which AddPromotionPlaces has just filled; if
    // either were empty, Place would return null and build no panels.
    HomePromotion::Place(*home);
    home->shop = GameSceneStore::BuildForScene(CartController::kHomeScene);
    object->SetActive(true);
    return home;
}

// Fills UIs, ShopBTN, FreeCoinBTN, moreLight and MoreAppBTN, the references through which
// HomeScene later shows or hides these parts.
void HomeSceneBuilder::AddButtons(Transform& canvas, HomeScene& home) {
    GameObject* buttons = FullScreenLayer("HomeButtons", canvas);
    // Shown by UpdateLoading once the scene is ready for a press.
    buttons->SetActive(false);
    home.UIs = buttons;
    Transform* at = &buttons->transform();
    // Their words are part of the art.
    Bind(PopupParts::WideButton("PlayBTN", at, "home_button_play", "", kPlaySpot, kPlaySize).button, home,
         &HomeScene::PlayHome);
    Bind(PopupParts::WideButton("EndlessBTN", at, "home_button_endless", "", kEndlessSpot, kEndlessSize).button, home,
         &HomeScene::StartEndlessMode);

    // One button of the round row. `slot` points to the HomeScene member that receives the
    // button's object, and is null where the home keeps no reference to it.
    struct Round {
        const char* name;
        const char* sprite;
        Action action;
        ObjectRef HomeScene::*slot;
    };
    // CentredRow places children by index, so the order here is the order on screen, with the
    // more-apps button added last.
    const Round rounds[] = {
        {"SettingsBTN", "home_button_settings", &HomeScene::ShowOptionMenu, nullptr},
        {"ShopBTN", "home_button_store", &HomeScene::OpenStore, &HomeScene::ShopBTN},
        {"RateBTN", "button_round", &HomeScene::ShowRate, nullptr},
        {"FreeCoinBTN", "home_button_free_coins", &HomeScene::OpenFreeCoins, &HomeScene::FreeCoinBTN},
    };
    // The free-coins and more-apps buttons show only with an offer; the row stays centred.
    GameObject* row = PopupParts::Rect("RoundRow", at, {0, kRoundRowY}, {480, kRoundSize})->gameObject();
    // With both offers hidden, three buttons stand at -92, 0 and 92. With all five shown they run
    // from -184 to 184, and their outer edges at 224 still fit the row's half width of 240.
    row->AddComponent<CentredRow>()->gap = kRoundGap;
    for (const Round& r : rounds) {
        const std::string icon = r.action == &HomeScene::ShowRate ? "icon_rate" : "";
        Button* button = PopupParts::IconButton(r.name, &row->transform(), r.sprite, icon, {}, kRoundSize);
        Bind(button, home, r.action);
        // Writes through the pointer to member, so the shop entry sets home.ShopBTN; the settings
        // and rate entries have no slot and are skipped.
        if (r.slot && button) home.*r.slot = button->gameObject();
    }
    // The more-apps button with its highlight behind it, shown and hidden together.
    GameObject* more = PopupParts::Rect("MoreAppBTN", &row->transform(), {}, {kRoundSize, kRoundSize})->gameObject();
    // At 120 against the button's 80, the glow shows 20 on each side. It is created before the
    // button so that the button is drawn over it.
    home.moreLight = PopupParts::Picture("MoreLight", &more->transform(), "map_glow", {},
                                         {kRoundSize * 1.5f, kRoundSize * 1.5f})
                         ->gameObject();
    Bind(PopupParts::IconButton("MoreAppButton", &more->transform(), "home_button_more_apps", "", {}, kRoundSize), home,
         &HomeScene::MoreAppShow);
    // The reference is to the wrapper, not the inner button, so the row counts glow and button as
    // one child and closes up when it is hidden.
    home.MoreAppBTN = more;
}

void HomeSceneBuilder::AddOptionMenu(Transform& canvas, HomeScene& home) {
    GameObject* menu = FullScreenLayer("OptionMenu", canvas);
    GameObject* dim = FullScreenLayer("PopupBackground", menu->transform());
    dim->AddComponent<Image>()->color = kDim;  // and it takes the presses meant for the home buttons
    const SettingsPopup settings = SettingsPanel::Place(&menu->transform());
    // The menu object stands for the popup and its dim together: the popup shows with it.
    settings.frame.root->SetActive(true);
    // HideOptionMenu switches off the whole menu object and leaves this frame on, ready for the
    // next opening.
    Bind(settings.frame.close, home, &HomeScene::HideOptionMenu);
    menu->SetActive(false);
    home.OptionMenu = menu;
}

void HomeSceneBuilder::AddFullScreen(Transform& canvas, HomeScene& home) {
    GameObject* panel = FullScreenLayer("FullScreen", canvas);
    // Has to be created before the picture, because HomeScene looks the picture up with
    // GetChild(1).
    GameObject* dim = FullScreenLayer("PopupBackground", panel->transform());
    dim->AddComponent<Image>()->color = kDim;
    // The second child carries the promotion picture, switched on once it is made.
    GameObject* picture = FullScreenLayer("Image", panel->transform());
    auto* image = picture->AddComponent<RawImage>();
    // LoadFullScreenImage enables it when a texture arrives; until then the panel shows its dim
    // and the close button.
    image->SetEnabled(false);
    Bind(picture->AddComponent<Button>(), home, &HomeScene::ClickImageFull);
    // Created after the picture, which fills the whole layer, so that the button lies on top and
    // can be pressed.
    Button* close = PopupParts::IconButton("Close", &panel->transform(), "button_close", "", kFullScreenClose, 64);
    Bind(close, home, &HomeScene::CloseFullScreen);
    panel->SetActive(false);
    home.fullScreen = panel;
}

void HomeSceneBuilder::AddPromotionPlaces(Transform& canvas, HomeScene& home) {
    // The more-apps list of MoreAppBTN and the home promotion controller's panels.
    GameObject* list = FullScreenLayer("MoreAppList", canvas);
    // HomePromotion::Place builds the smart panel inside this list, and that panel first becomes
    // active when the list is opened.
    list->SetActive(false);
    home.moreAppList = list;
    GameObject* ads = FullScreenLayer("QuorvelAdsController", canvas);
    // Off while it is being filled: HomePromotion::Place adds the controller and its panels here,
    // then switches it on.
    ads->SetActive(false);
    home.quorvelAdsController = ads;
}
