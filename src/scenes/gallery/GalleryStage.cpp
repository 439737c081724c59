/*
 * Creates the objects the galleries share. Build makes the camera, the key control and the canvas,
 * while the two other helpers add world sprites and texts, which are drawn through the camera
 * rather than placed on the canvas.
 */
#include "scenes/gallery/GalleryStage.h"

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/Canvas.h"
#include "scenes/BackKeyQuits.h"
#include "scenes/BackgroundFit.h"

Canvas* GalleryStage::Build(Vector2 referenceResolution) {
    auto* camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
    camera->orthographicSize = 5;
    camera->transform()->localPosition = {0, 0, -10};
    camera->backgroundColor = {0.08f, 0.1f, 0.16f, 1};
    GameObject::Create("Controls")->AddComponent<BackKeyQuits>();
    auto* canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
    canvas->referenceResolution = referenceResolution;
    // The reference resolution has to be in place before the refresh; callers add their children
    // to the canvas returned here.
    canvas->Refresh();
    return canvas;
}

void GalleryStage::AddWorldBackground(const std::string& sprite) {
    GameObject* background = GameObject::Create("Background");
    auto* picture = background->AddComponent<SpriteRenderer>();
    picture->SetSpriteName(sprite);
    // Far below the labels' order of 50, which leaves the range between for a gallery's own
    // pieces.
    picture->sortingOrder = -100;
    background->AddComponent<BackgroundFit>();
}

void GalleryStage::AddWorldLabel(const std::string& text, Vector3 at, float size, Color color) {
    GameObject* label = GameObject::Create("Label");
    label->transform().localPosition = at;
    auto* mesh = label->AddComponent<TextMesh>();
    mesh->text = text;
    mesh->characterSize = size;
    mesh->color = color;
    mesh->sortingOrder = 50;
    // The dark outline keeps the default white text readable on a bright background.
    mesh->style.outline = true;
    mesh->style.outlineColor = Color(0.1f, 0.12f, 0.3f, 1);
}
