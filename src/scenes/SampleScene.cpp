/*
 * Builds a small demonstration scene in code: a board, animated figures, and a shelf that dropped
 * bubbles land on. Register gives the scene manager a builder that runs Build and then an optional
 * overlay. Build calls the Add methods one by one, several of which create their objects through
 * AddSprite and AddText. What covers what is set by sorting orders, from -100 for the background
 * to 20 for the titles. The dropper is the one object passed between steps, from the shelf to the
 * drop button.
 */
#include "scenes/SampleScene.h"

#include "platform/anim/Animator.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/BackKeyQuits.h"
#include "scenes/BackgroundFit.h"
#include "scenes/BubbleDropper.h"
#include "scenes/BubblePulse.h"

namespace {

// The play area is laid out for a 9:16 portrait view 10 units tall; wider or taller windows
// show more background around it.
constexpr float kCameraHalfHeight = 5;
constexpr float kBubbleStep = 0.6f;          // bubble art is 60 authored px
// About 0.6 times the sine of 60 degrees (0.5196), the row distance at which circles set half a
// step apart just touch.
constexpr float kRowStep = 0.52f;            // rows of a hexagonal board
constexpr float kShelfY = -1.3f;
const char* const kBoardColors[] = {"bubble_red", "bubble_blue", "bubble_green", "bubble_yellow",
                                    "bubble_purple", "bubble_pink"};
// Taken from the array, so a new colour joins the cycle in AddBoard without another edit.
constexpr int kBoardColorCount = static_cast<int>(sizeof(kBoardColors) / sizeof(kBoardColors[0]));

}  // namespace

void SampleScene::Register(SceneManager& scenes, std::function<void()> overlay) {
    // The closure owns the overlay, as the builder can run after Register has returned.
    scenes.Register(kName, kBuildIndex, [overlay = std::move(overlay)]() {
        Build();
        // Runs after Build, so an overlay can rely on the scene's objects. An empty function is
        // skipped because calling it would throw.
        if (overlay) overlay();
    });
}

void SampleScene::Build() {
    AddCamera();
    AddBackground();
    AddTitle();
    AddBoard();
    AddPulsingBubble();
    AddEagle();
    AddTrappedKit();
    // The inner call runs first: the button's listener needs a dropper that already exists.
    AddDropButton(AddShelfAndDropper());
    AddThrower();
    // This object has no visible part; it is there to carry the back key component.
    GameObject::Create("Controls")->AddComponent<BackKeyQuits>();
}

// The position is local, so with a parent it counts from that parent, as the board's bubbles and
// the eagle's parts rely on. The object is returned for callers to add further components.
GameObject* SampleScene::AddSprite(const std::string& name, const std::string& sprite, Vector3 position,
                                   int sortingOrder, Transform* parent) {
    GameObject* obj = GameObject::Create(name, parent);
    obj->transform().localPosition = position;
    auto* renderer = obj->AddComponent<SpriteRenderer>();
    renderer->SetSpriteName(sprite);
    renderer->sortingOrder = sortingOrder;
    return obj;
}

GameObject* SampleScene::AddText(const std::string& name, const std::string& text, Vector3 position,
                                 float characterSize) {
    GameObject* obj = GameObject::Create(name);
    obj->transform().localPosition = position;
    auto* mesh = obj->AddComponent<TextMesh>();
    mesh->text = text;
    mesh->characterSize = characterSize;
    // Above every other sorting order in this scene; the next highest is the thrower's 10.
    mesh->sortingOrder = 20;
    mesh->style.outline = true;
    mesh->style.outlineColor = Color(0.12f, 0.2f, 0.45f, 1);
    mesh->style.shadow = true;
    return obj;
}

void SampleScene::AddCamera() {
    auto* camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
    camera->orthographicSize = kCameraHalfHeight;
    // The scene's objects lie at z 0, so the camera stands 10 units back from them.
    camera->transform()->localPosition = {0, 0, -10};
}

void SampleScene::AddBackground() {
    // No scale is set here, since BackgroundFit overwrites it every frame.
    AddSprite("Background", "bg_game_1", {0, 0, 0}, -100)->AddComponent<BackgroundFit>();
}

void SampleScene::AddTitle() {
    AddText("Title", "Kit Rescue", {0, 4.15f, 0}, 0.85f);
    GameObject* subtitle = AddText("Subtitle", "Pop the bubbles, free the kits!", {0, 3.45f, 0}, 0.3f);
    subtitle->GetComponent<TextMesh>()->color = Color(1, 0.95f, 0.7f, 1);
}

void SampleScene::AddBoard() {
    GameObject* board = GameObject::Create("Board");
    board->transform().localPosition = {0, 2.75f, 0};
    for (int row = 0; row < 2; ++row) {
        const int count = row == 0 ? 8 : 7;
        // Centres the row: 8 bubbles start at -2.1 and 7 at -1.8, so the second row sits half a
        // step in and nests between the first row's bubbles.
        const float left = -kBubbleStep * static_cast<float>(count - 1) / 2;
        for (int col = 0; col < count; ++col) {
            const Vector3 at{left + kBubbleStep * static_cast<float>(col), -kRowStep * static_cast<float>(row), 0};
            // Row 0 takes the even colours 0, 2, 4 and row 1 the odd ones 3, 5, 1, so no two
            // touching bubbles share a colour.
            AddSprite("Bubble", kBoardColors[(col * 2 + row * 3) % kBoardColorCount], at, 2, &board->transform());
        }
    }
}

void SampleScene::AddPulsingBubble() {
    GameObject* bubble = AddSprite("PulsingBubble", "bubble_rainbow", {-1.2f, 1.15f, 0}, 4);
    auto* pulse = bubble->AddComponent<BubblePulse>();
    // The bubble starts at the left; the spots lead through centre and right and back to the left,
    // so the loop repeats without a jump across the scene.
    pulse->spots = {{0, 1.15f, 0}, {1.2f, 1.15f, 0}, {0, 1.15f, 0}, {-1.2f, 1.15f, 0}};
}

void SampleScene::AddEagle() {
    // The eagle's clip moves "Bird" and swaps the sprites of its "Body" and "Wing".
    GameObject* eagle = GameObject::Create("Eagle");
    eagle->transform().localPosition = {-1.75f, 0.35f, 0};
    eagle->transform().localScale = {0.55f, 0.55f, 1};
    // Bird is a level of its own between Eagle and the sprites, so the clip can move it while the
    // place and scale set on Eagle stay as they are.
    GameObject* bird = GameObject::Create("Bird", &eagle->transform());
    AddSprite("Body", "eagle_body", {0, 0, 0}, 6, &bird->transform());
    // The wing's pivot is its shoulder, 2 px right and 5 px up from the body's centre.
    AddSprite("Wing", "eagle_wing_up", {0.02f, 0.05f, 0}, 7, &bird->transform());
    eagle->AddComponent<Animator>("eagle");
}

void SampleScene::AddTrappedKit() {
    GameObject* kit = GameObject::Create("Kit");
    kit->transform().localPosition = {1.65f, 0.45f, 0};
    kit->transform().localScale = {1.5f, 1.5f, 1};
    auto* rig = kit->AddComponent<SkeletonAnimation>("kit");
    rig->SetSortingOrder(6);
    // A rig without a part of this name is left as it is.
    if (GameObject* free = rig->FindPart("free")) free->SetActive(false);
}

BubbleDropper* SampleScene::AddShelfAndDropper() {
    GameObject* shelf = AddSprite("Shelf", "button_green", {0, kShelfY, 0}, 3);
    shelf->transform().localScale = {1.7f, 0.6f, 1};
    // A collider without a rigidbody stands on a static body of its own; it spans the pill's
    // body without the soft shadow under it.
    shelf->AddComponent<BoxCollider2D>()->SetSize({1.96f, 0.78f});
    GameObject* dropper = GameObject::Create("Dropper");
    // This is 2.2 units above the shelf's centre. With the dropper's default spread of 1.1,
    // bubbles start between x -1.1 and 1.1.
    dropper->transform().localPosition = {0, 0.9f, 0};
    return dropper->AddComponent<BubbleDropper>();
}

void SampleScene::AddDropButton(BubbleDropper* dropper) {
    auto* canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
    GameObject* button = GameObject::Create("DropButton", canvas->transform());
    RectTransform* rect = RectTransform::Of(button);
    // Both anchors sit at the bottom centre, so the button keeps its distance from there at any
    // window width.
    rect->anchorMin = rect->anchorMax = {0.5f, 0};
    // Subtracting 240 turns the spot's x into an offset from the centre anchor: 240 becomes 0 and
    // 300 becomes 60.
    rect->SetAnchoredPosition({kButtonSpot.x - 240, kButtonSpot.y});
    rect->SetSize({170, 64});
    auto* image = button->AddComponent<Image>();
    image->SetSpriteName("button_orange");
    image->type = ImageType::Sliced;
    auto* clicks = button->AddComponent<Button>();
    clicks->pressedSprite = "button_orange_pressed";
    // The listener keeps a ref and not the raw pointer, so a click after the dropper is gone finds
    // null and drops nothing.
    Ref<BubbleDropper> target(dropper);
    clicks->onClick.AddListener([target]() {
        // These bubbles obey the dropper's cap as well: with 9 alive and maxAlive at 9, one click
        // removes the three oldest.
        for (int i = 0; i < 3; ++i)
            if (BubbleDropper* d = target.get()) d->Drop();
    });
    GameObject* label = GameObject::Create("Label", &button->transform());
    // The label takes the button's whole area, so the text is laid out within the same 170 by 64
    // box.
    RectTransform::Of(label)->FillParent();
    auto* text = label->AddComponent<Text>();
    text->text = "Drop!";
    text->fontSize = 30;
    text->SetThreeD(Color(0.55f, 0.22f, 0.02f, 1));
}

void SampleScene::AddThrower() {
    GameObject* thrower = GameObject::Create("Thrower");
    // The camera's lower edge is at -5, which puts the thrower's origin 0.4 units above it.
    thrower->transform().localPosition = {0, -4.6f, 0};
    // Order 10 draws the thrower in front of dropped bubbles, whose default order is 5, when they
    // fall past it.
    thrower->AddComponent<SkeletonAnimation>("thrower")->SetSortingOrder(10);
    // The rig has no clips of its own; this scene's controller sways its parts.
    thrower->AddComponent<Animator>("sample");
}
