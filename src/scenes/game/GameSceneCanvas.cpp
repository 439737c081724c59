/*
 * Creates the interface objects over the world and hands them to the two controllers, which later
 * switch them on and play their animator states. Build makes the root canvas, then the booster bar
 * and lanterns, the notices, the finish banner, the pause button, the save toast and last the fade
 * cover. Node places an object at a layout point and Picture adds a plain image to a parent. What
 * must not show at the start is created inactive or at zero scale.
 */
#include "scenes/game/GameSceneCanvas.h"

#include "gameplay/GameplayController.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "scenes/game/GameSceneBoosterBar.h"
#include "scenes/game/GameSceneController.h"
#include "scenes/game/GameSceneLanterns.h"
#include "scenes/game/GameSceneLayout.h"
#include "scenes/game/SaveNoticeToast.h"
#include "scenes/game/WinBannerStars.h"

namespace {

// World art shown on the canvas (the notices) keeps the size it has over the world.
constexpr float kWorldArt = GameSceneLayout::kArtPixelsPerUnit / 100;

}  // namespace

// Layout points count from the canvas corner, anchored positions from its centre, so half the
// canvas size is taken off: on a canvas 1000 wide, x = 700 becomes 200. This only holds under a
// parent that shares the canvas centre.
GameObject* GameSceneCanvas::Node(const std::string& name, Transform& parent, const GameSceneLayout& layout,
                                  Vector2 at) {
    GameObject* obj = GameObject::Create(name, &parent);
    RectTransform* rect = RectTransform::Of(obj);
    // Anchored to the canvas centre: the layout is made for this screen, and the centre keeps
    // the notices centred if the window changes.
    rect->SetAnchoredPosition({at.x - layout.canvas.x / 2, at.y - layout.canvas.y / 2});
    return obj;
}

// The picture stays at its parent's origin in the sprite's own size, and takes no presses, so it
// cannot block a button beneath it.
GameObject* GameSceneCanvas::Picture(const std::string& name, const std::string& sprite, Transform& parent) {
    GameObject* obj = GameObject::Create(name, &parent);
    auto* image = obj->AddComponent<Image>();
    image->SetSpriteName(sprite);
    image->SetNativeSize();
    image->raycastTarget = false;
    return obj;
}

BoosterManager* GameSceneCanvas::Build(const GameSceneLayout& layout, GameplayController& c,
                                       GameSceneController& scene, SpriteRenderer* launcher) {
    GameObject* root = GameObject::Create("GameCanvas");
    root->AddComponent<Canvas>()->sortingOrder = 10;
    Transform& canvas = root->transform();
    BoosterManager* bar = AddPlaces(layout, canvas, c, launcher);
    AddNotices(layout, canvas, c);
    AddFinishBanner(layout, canvas, c);
    AddPauseButton(layout, canvas, scene);
    // Above the launcher's band, below the lowest the board comes down to: over no bubble.
    const Vector2 notice{layout.canvas.x / 2, GameSceneLayout::kLauncherBandTop + 60};
    // Takes the same offset from the centre as Node computes; x comes out as 0, which centres the
    // toast across the screen.
    SaveNoticeToast::Build(notice.x - layout.canvas.x / 2, notice.y - layout.canvas.y / 2);
    AddFade(canvas, scene);
    return bar;
}

void GameSceneCanvas::AddNotices(const GameSceneLayout& l, Transform& canvas, GameplayController& c) {
    const Vector2 centre = l.field.center();
    GameObject* ready = Node("ReadyGoText", canvas, l, centre);
    ready->transform().localScale = {kWorldArt, kWorldArt, 1};
    Picture("Ready", "text_ready", ready->transform());
    // Both words sit at the same point, so Go starts off to keep it from showing on top of Ready.
    Picture("Go", "text_go", ready->transform())->SetActive(false);
    ready->AddComponent<Animator>("ready_go");
    ready->SetActive(false);
    c.ReadyGoText = ready;

    // The clip scales the notice itself, so its size on screen is given by a holder.
    GameObject* holder = Node("MovesLeftHolder", canvas, l, {centre.x, l.field.y + l.field.height * 0.3f});
    holder->transform().localScale = {kWorldArt, kWorldArt, 1};
    GameObject* notice = Picture("_10moveLeft", "text_10_moves_left", holder->transform());
    // Starts at nothing, so the notice does not flash at full size before its clip sets the scale.
    notice->transform().localScale = {0, 0, 1};
    notice->AddComponent<Animator>("moves_left");
    notice->SetActive(false);
    c._10moveLeft = notice;
}

void GameSceneCanvas::AddFinishBanner(const GameSceneLayout& l, Transform& canvas, GameplayController& c) {
    // Unlike the notices, this object stays active with its animator; only its three pictures
    // start off.
    GameObject* finish = Node("FinishGameAnimator", canvas, l, l.field.center());
    RectTransform::Of(finish)->SetSize({0, 0});
    for (const auto& [name, sprite] : {std::pair{"Rays", "glow_rays"}, {"Banner", "banner_win"}, {"Face", "lose_face"}})
        Picture(name, sprite, finish->transform())->SetActive(false);
    // Must follow the loop that creates the banner. The stars become its children, so they show
    // and hide with it.
    if (Transform* banner = finish->transform().Find("Banner")) WinBannerStars::Build(*banner);
    finish->AddComponent<Animator>("finish_game");
    c.FinishGameAnimator = finish;
}

void GameSceneCanvas::AddPauseButton(const GameSceneLayout& l, Transform& canvas, GameSceneController& scene) {
    GameObject* pause = Node("PauseButton", canvas, l, l.pauseButton.center());
    auto* image = pause->AddComponent<Image>();
    image->SetSpriteName("hud_pause_button");
    RectTransform::Of(pause)->SetSize(l.pauseButton.size());
    auto* button = pause->AddComponent<Button>();
    button->pressedSprite = "hud_pause_button_pressed";
    button->SetInteractable(false);  // until the ready-go is over
    pause->AddComponent<Animator>("button");
    GameSceneController* target = &scene;
    // The listener keeps a Ref and tests it at each press, so a press after the scene controller
    // is gone does nothing.
    button->onClick.AddListener([ref = Ref<GameSceneController>(target)] {
        if (ref) ref->PauseButtonAction();
    });
    scene.PauseButton = button;
}

BoosterManager* GameSceneCanvas::AddPlaces(const GameSceneLayout& l, Transform& canvas, GameplayController& c,
                                           SpriteRenderer* launcher) {
    // The bar comes first: the lanterns open its store when a lantern that is not full is tapped.
    GameObject* bar = Node("BoosterBarPlace", canvas, l, l.boosterBar.center());
    RectTransform::Of(bar)->SetSize(l.boosterBar.size());
    BoosterManager* manager = GameSceneBoosterBar::Build(bar->transform(), l.boosterBar.size(), c, launcher);
    GameObject* lanterns = GameObject::Create("LanternPlaces", &canvas);
    // Node's offsets count from the canvas centre, so the lanterns' parent has to fill the canvas
    // for the places to land where the layout puts them.
    RectTransform::Of(lanterns)->FillParent();
    for (size_t i = 0; i < l.lanterns.size(); ++i) {
        GameObject* place = Node("LanternPlace" + std::to_string(i), lanterns->transform(), l, l.lanterns[i].center());
        RectTransform::Of(place)->SetSize(l.lanterns[i].size());
    }
    // Runs after the loop because it is given the parent that must already hold the places.
    GameSceneLanterns::Build(l, lanterns->transform(), c);
    return manager;
}

void GameSceneCanvas::AddFade(Transform& canvas, GameSceneController& scene) {
    // Covers the scene while the board builds; "FadeIn" uncovers it.
    GameObject* fade = GameObject::Create("FadeObject", &canvas);
    RectTransform::Of(fade)->FillParent();
    auto* cover = fade->AddComponent<Image>();
    // Full alpha hides the half-built board until ShowGameScene plays the reveal.
    cover->color = Color(0.04f, 0.03f, 0.1f, 1);
    // The cover spans the whole canvas, so it must let presses through to the buttons.
    cover->raycastTarget = false;
    fade->AddComponent<Animator>("fade");
    scene.FadeObject = fade;
}
