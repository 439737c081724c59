#include "scenes/gallery/GalleryStage.h"

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "scenes/BackKeyQuits.h"

Canvas* GalleryStage::Build(Vector2 referenceResolution) {
    auto* camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
    camera->orthographicSize = 5;
    camera->transform()->localPosition = {0, 0, -10};
    camera->backgroundColor = {0.08f, 0.1f, 0.16f, 1};
    GameObject::Create("Controls")->AddComponent<BackKeyQuits>();
    auto* canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
    canvas->referenceResolution = referenceResolution;
    canvas->Refresh();
    return canvas;
}
