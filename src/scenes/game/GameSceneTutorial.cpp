/*
 * Builds the tutorial's scene objects and hands them to a TutorialController. Build makes a root
 * with the cat sprite, adds the controller, wires it to the play, the booster bar, the pause
 * button and a set of anchors, then has AddHelp and AddCard create the bubble, the first arrow and
 * the picture card. Those two end by switching their objects off, so bubble, arrow and card stay
 * hidden until they are activated. The order matters: AddCard looks up the cat as the root's child
 * 0, so the cat must exist by then.
 */
#include "scenes/game/GameSceneTutorial.h"

#include <memory>

#include "gameplay/GameplayController.h"
#include "level/TutorialArt.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "powerups/BoosterManager.h"
#include "scenes/game/GameSceneController.h"
#include "scenes/game/GameSceneLayout.h"
#include "scenes/game/GameSceneTutorialAnchors.h"
#include "scenes/game/SceneArt.h"
#include "tutorial/TutorialController.h"

namespace {

constexpr Color kInk{0.12f, 0.22f, 0.42f, 1};
constexpr float kTextSize = 25, kTextMinSize = 16;
constexpr float kTextPadX = 34, kTextPadY = 22;

// The caller gets the component back and fills in the string later. Best fit lets long text shrink
// inside `size`, with kTextMinSize as its floor.
Text* Label(const char* name, Transform& parent, Vector2 size, Vector2 at) {
    GameObject* obj = GameObject::Create(name, &parent);
    RectTransform::Of(obj)->SetSize(size);
    RectTransform::Of(obj)->SetAnchoredPosition(at);
    auto* text = obj->AddComponent<Text>();
    text->fontSize = kTextSize;
    text->bestFit = true;
    text->minFontSize = kTextMinSize;
    text->color = kInk;
    return text;
}

Image* Picture(const char* name, const std::string& sprite, Transform& parent, Vector2 size, Vector2 at) {
    GameObject* obj = GameObject::Create(name, &parent);
    auto* image = obj->AddComponent<Image>();
    image->SetSpriteName(sprite);
    image->type = ImageType::Sliced;
    // Pictures take no raycasts, so they can't catch a press meant for something beneath them.
    image->raycastTarget = false;
    RectTransform::Of(obj)->SetSize(size);
    RectTransform::Of(obj)->SetAnchoredPosition(at);
    return image;
}

}  // namespace

TutorialController* GameSceneTutorial::Build(const GameSceneLayout& layout, GameplayController& c,
                                             GameSceneController& scene, BoosterManager* bar) {
    GameObject* root = GameObject::Create("TutorialController");
    // The cat comes first: the controller hides its first child when it wakes.
    SceneArt::Sprite("TutorialCat", "tutorial_cat", &root->transform(), {}, layout.artScale, kArrowOrder - 1);
    auto* t = root->AddComponent<TutorialController>();
    t->_gamePlayController = &c;
    t->booster = bar;
    t->PauseButton = scene.PauseButton;
    // The anchors keep their own copy of the layout, so they don't depend on the caller's
    // reference staying alive.
    t->anchors = std::make_shared<GameSceneTutorialAnchors>(layout, c, bar);
    AddHelp(layout, *t);
    AddCard(layout, *t);
    // Set after AddHelp and AddCard, so the play gets a controller whose fields are already filled
    // in.
    c.tutorial = t;
    return t;
}

// `scale` is world units per canvas pixel, which lets the children be sized and placed in pixels
// while the canvas stands among the world objects.
GameObject* GameSceneTutorial::WorldCanvas(const char* name, Transform* parent, float width, float height,
                                           float scale) {
    GameObject* obj = GameObject::Create(name, parent);
    auto* canvas = obj->AddComponent<Canvas>();
    canvas->renderMode = CanvasRenderMode::WorldSpace;
    canvas->referenceResolution = {width, height};
    canvas->sortingOrder = kCanvasOrder;
    // The help is a picture: the taps it asks for go to the game under it.
    canvas->touchEnabled = false;
    obj->transform().localScale = {scale, scale, 1};
    return obj;
}

void GameSceneTutorial::AddHelp(const GameSceneLayout& l, TutorialController& t) {
    // The help's parent holds the bubble, then the first arrow, then the arrows copied from it.
    GameObject* holder = GameObject::Create("TutorialHelp");
    GameObject* help = WorldCanvas("HelpContent", &holder->transform(), kHelpWidth, kHelpHeight, l.pixelsToWorld);
    Picture("HelpPanel", "tutorial_help_panel", help->transform(), {kHelpWidth, kHelpHeight}, {});
    // Padding on both sides leaves 400 - 68 = 332 by 132 - 44 = 88 pixels for the text.
    t.txt = Label("HelpText", help->transform(), {kHelpWidth - 2 * kTextPadX, kHelpHeight - 2 * kTextPadY}, {});
    // The arrow hangs on the holder, not on the canvas, so the canvas's pixel scale doesn't shrink
    // it and it can be switched on without the bubble.
    GameObject* arrow = SceneArt::Sprite("TutorialArrow", "tutorial_arrow", &holder->transform(), {0, 0, -1},
                                         l.artScale, kArrowOrder);
    t.helpContent = help;
    t.arrow = arrow;
    help->SetActive(false);
    arrow->SetActive(false);
}

void GameSceneTutorial::AddCard(const GameSceneLayout& l, TutorialController& t) {
    // The card pops in and out with its own scale; the canvas under it keeps the world scale.
    GameObject* card = SceneArt::Anchor("TutorialCard", nullptr, l.ToWorld(l.field.center()));
    card->AddComponent<Animator>("tutorial_card");
    GameObject* face = WorldCanvas("CardCanvas", &card->transform(), kCardWidth, kCardHeight, l.pixelsToWorld);
    Picture("CardPanel", "panel_popup", face->transform(), {kCardWidth, kCardHeight}, {});
    // Measured from the card's centre, the picture spans y -45 to 125 and the text under it -148
    // to -62, both inside the card's half height of 165.
    t.tutorialSprite = Picture("CardPicture", "", face->transform(), {260, 170}, {0, 40});
    // Undoes the sliced type that Picture sets for panels, so the drawing keeps its proportions.
    t.tutorialSprite->type = ImageType::Simple;
    t.tutorialSprite->preserveAspect = true;
    t.tutorialText = Label("CardText", face->transform(), {kCardWidth - 2 * kTextPadX, 86}, {0, -105});
    // The sprites keep the order of TutorialArt::Names(), so an index into one list fits the
    // other.
    for (const std::string& name : TutorialArt::Names()) t.TutorialIcon.push_back(TutorialArt::SpriteOf(name));
    // The cat peeps over the card's top right corner.
    if (GameObject* cat = t.transform()->GetChild(0)->gameObject())
        cat->transform().SetPosition(card->transform().position() +
                                     Vector3{(kCardWidth / 2 - 40) * l.pixelsToWorld, (kCardHeight / 2 + 10) * l.pixelsToWorld, 0});
    t.tutorial = card;
    card->SetActive(false);
}
