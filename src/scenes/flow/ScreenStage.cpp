/*
 * Assembles the common base of a screen from game objects: a camera, a canvas and a picture
 * stretched over it. Build chains the other three helpers, which can also be called on their own
 * for a further canvas or cover.
 */
#include "scenes/flow/ScreenStage.h"

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "scenes/flow/CoverImage.h"

Canvas* ScreenStage::Build(const std::string& sprite, int sortingOrder) {
    AddCamera();
    Canvas* canvas = AddCanvas("Canvas", sortingOrder);
    AddCover("Background", canvas->transform(), sprite);
    return canvas;
}

void ScreenStage::AddCamera() {
    auto* camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
    camera->transform()->localPosition = {0, 0, -10};
}

Canvas* ScreenStage::AddCanvas(const std::string& name, int sortingOrder) {
    auto* canvas = GameObject::Create(name)->AddComponent<Canvas>();
    canvas->sortingOrder = sortingOrder;
    // Refreshed only after the order is set, and before a caller hangs children on the canvas.
    canvas->Refresh();
    return canvas;
}

GameObject* ScreenStage::AddCover(const std::string& name, Transform* parent, const std::string& sprite) {
    GameObject* cover = GameObject::Create(name, parent);
    RectTransform::Of(cover)->FillParent();
    auto* image = cover->AddComponent<Image>();
    image->SetSpriteName(sprite);
    // A cover fills its whole parent, so as a raycast target it could take touches meant for
    // controls.
    image->raycastTarget = false;
    cover->AddComponent<CoverImage>();
    return cover;
}
